// The game's levels, each of which is a scene, and the service through which they are looked up.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/services/HelperService.h"
#include "base/wiring/Entries.h"

struct LevelGen_Level : ILevel {
    std::string _scenePath;
    FIELDS(_scenePath)

    std::string ScenePath() const override { return _scenePath; }
    // The scenes to choose from when editing.
    static std::vector<std::string> Ids() { return Utils::Editor_BuildSceneNames(); }
};

struct LevelGen_LevelBoss : ILevel {
    float _bossHp = 3;  // Not used: a boss's hit points come from the configuration.
    LevelGen_Level _level;
    FIELDS(_bossHp, _level)

    std::string ScenePath() const override { return _level.ScenePath(); }
};

struct LevelGenObj : GameAsset {
    int _debugLevelI = 0;
    std::vector<LevelGen_Level> _levels;
    std::vector<LevelGen_Level> _levelsAfter;  // These cycle once the regular levels are used up.
    int _boss_RepeatEveryNLevels = 10;
    int _boss_Hp_DamageTake = 1;  // Not used.
    std::vector<LevelGen_LevelBoss> _levelsBoss;
    FIELDS(_debugLevelI, _levels, _levelsAfter, _boss_RepeatEveryNLevels, _boss_Hp_DamageTake, _levelsBoss)

    // The templates that the levels need registered. Scenes bring their own, so there are none.
    [[nodiscard]] std::vector<Ref<SceneObject>> GetAllPrefabs() const { return {}; }
    // For development: jumps to `_debugLevelI`.
    void GoToLevel() const;
};

class MapSectionService : public Object, public IMapSectionPrefabService {
public:
    explicit MapSectionService(Ref<LevelGenObj> levelGenObj) : _levelGenObj(levelGenObj) {}

    int Boss_RepeatEvery() const override { return _levelGenObj->_boss_RepeatEveryNLevels; }
    void RefreshPrefabs(Contexts& contexts) override;
    int GetLevelCount(LevelType levelType) const override;
    const ILevel& GetLevel(LevelType levelType, int levelI) const override;
    const ILevel& GetCurLevel(Contexts& contexts) const override;

private:
    Ref<LevelGenObj> _levelGenObj;
    std::map<std::string, Ref<SceneObject>> _branches;
};
