// The one behaviour that starts and drives the game. When its object is created it fills the service registry, builds
// the systems and sets the first state from the save; then it runs one pass in each frame, and saves on pause and quit
// and whenever the game flow asks, at the end of each level.
#pragma once

#include <functional>
#include <memory>
#include <span>

#include "base/config/GameConfig.h"
#include "base/wiring/Entries.h"
#include "platform/core/Event.h"
#include "platform/core/PerRun.h"
#include "platform/entities/System.h"
#include "platform/scene/Behaviour.h"
#include "schema/Contexts.h"

// The steps of start-up that name classes of later layers. The application fills them in before the first scene is
// loaded; a step that is left empty is skipped.
struct GameAssembly {
    static GameAssembly& current() { return PerRun<GameAssembly>(); }

    // Fills the slots Levels and MapSectionPrefabs, the latter over the level list.
    std::function<void(Contexts& contexts, Ref<Asset> levelGenObj)> addLevelServices;
    // Adds the features to the root, in the order in which they run.
    std::function<void(Contexts& contexts, Feature& root)> addFeatures;
    // Sets the bosses passed and Level_CurData from the saved level.
    std::function<void(Contexts& contexts)> chooseLevel;
};

// Puts on disk, at the end of the pass in which it changed, what the player bought, claimed or won outside a fight: the
// balance, the equipment and the helmet worn, the helmets owned, the missions claimed and the trophies folded. What
// changes in a fight is saved with the level's end, since a kill before it has the level played again.
class OnProgressChanged_Save_System : public ReactiveSystemBase {
public:
    explicit OnProgressChanged_Save_System(Contexts& contexts);

private:
    bool Accepts(const Entity&) const override { return true; }
    void React(std::span<Entity* const> entities) override;

    Contexts& _contexts;
};

class GameController : public GameBehaviour {
public:
    // Each owner of saved keys adds a handler that writes them. Raised on pause and quit, unless the save was just
    // reset.
    static Event<Contexts&>& OnWritePrefs() { return PerRun<SaveEvent>(); }

    // Writes every saved key, as on pause, and puts the store on disk at once. Writes nothing once the save was reset.
    static void Save(Contexts& contexts);

    // Each unloads its scene if it is there, loads it anew and then calls `afterLoad`, which may be empty.
    static void ReloadScene_Intro(Contexts& contexts, std::function<void()> afterLoad);
    static void ReloadScene_Map(Contexts& contexts, std::function<void()> afterLoad);
    static Routine ReloadScene(std::string sceneName, bool isActive, std::function<void()> afterLoad);

    // Created before all others, and the last to hear of pause and quit, when the others have updated what is saved.
    int order() const override { return -1000; }

private:
    struct SaveEvent : Event<Contexts&> {};

    void OnCreate() override;
    void Update() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;

    void StartUp();
    void RegisterServices();
    void Init();
    static void WritePrefs(Contexts& contexts);

    Ref<Color32ListObj> _colorsObj;  // One colour for each level skin.
    Ref<IAchieveService> _achieveService;
    Ref<IEquipService> _equipService;
    Ref<ILocalizeService> _localizeService;
    Ref<ILevelRatingService> _levelRatingService;
    Ref<IPrefabHolder> _prefabHolder;
    Ref<ITrophiesService> _trophiesServiceSObj;
    Ref<GameConfig_SObj> _gameConfigObj;
    Ref<ICameraService> _camService;
    Ref<IAnalyticsService> _analyticsService;
    Ref<Asset> _levelGenObj;
    FIELDS(_colorsObj, _achieveService, _equipService, _localizeService, _levelRatingService, _prefabHolder,
           _trophiesServiceSObj, _gameConfigObj, _camService, _analyticsService, _levelGenObj)

    Contexts& _contexts = RunningGame();
    std::unique_ptr<Feature> _systems;  // Set only once start-up has finished.
};
