// The real controller, services and systems, running headless with every type registered and a data folder of their
// own.
//
// The content is the game's, with the files of tests/content/small-game in place of those of the same name: fixed
// tuning, small catalogues, a hero without a look and an interface without screens. So these tests do not change with
// the game's art or balance.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/Application.h"
#include "base/config/GameConfig.h"
#include "base/ids/Ids.h"
#include "schema/Contexts.h"
#include "support/EngineTest.h"

class GameTest : public EngineTest {
protected:
    // The game is not started yet, so that a test can first write preferences or put its own content in place with
    // Content::Define.
    GameTest();
    ~GameTest() override;

    // Loads "Manager", which runs start-up, and no frame yet.
    void LoadManager();
    // Starts the game and runs frames until its first scenes are loaded.
    void Boot();
    // Quits, which saves, and boots again from that save. Defined content is forgotten.
    void Reboot();
    // Starts over with the game's own content alone. To be called before Boot.
    void UseShippedContent();

    // Runs frames until the condition holds; false if it still does not after so much real time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float maxRealSeconds = 30);
    // Loads a scene given as JSON, which creates its entities.
    Ref<Scene> LoadScene(const std::string& name, std::string_view json);
    // An entity of that prototype, whose view is a new, bare object.
    GameEntity& CreateWithView(const std::string& protoName, Vec3 position = {});

    // The running game, which the booted controller and its systems play.
    static Contexts& contexts() { return Application::Game(); }
    // Its service registry.
    static Services& registry() { return contexts().Services; }
    static GameContext& game() { return contexts().game; }
    static GameStateContext& state() { return contexts().gameState; }
    static GameEntity& staticPlayer();
    // The tuning, which a test may change before or after Boot.
    static GameConfig& config();

    TemporaryFolder dataFolder;
};
