/*
 * Sets up and steers a running game for tests. The constructor fills in the types, the content
 * folders and the data folder before Restart, since the engine is built from them. From there
 * LoadManager loads the first scene, Boot adds the frames that further scenes need, and Reboot
 * does this again on a new engine with the same data folder.
 */
#include "support/GameTest.h"

#include "app/AppTypes.h"
#include "base/services/HelperService.h"
#include "platform/core/Log.h"
#include "platform/storage/Files.h"

GameTest::GameTest() {
    registerTypes = RegisterAllTypes;
    // The front place lets these files win over those of the same name further back.
    options.contentDirs.insert(options.contentDirs.begin(), Files::BesideProgram("test-content/small-game"));
    options.dataDir = dataFolder.path();
    Restart();
}

// Quitting saves, so it has to come before the folder goes.
GameTest::~GameTest() { Stop(); }

void GameTest::LoadManager() {
    if (!Scenes::LoadNow(SceneIds::Manager)) throw Error(testing::PrintToString(Log::TakeLines()));
    if (engine->failure()) throw Error(*engine->failure());
}

void GameTest::Boot() {
    constexpr int kFramesToLoadScenes = 4;
    LoadManager();
    Step(kFramesToLoadScenes);
}

void GameTest::Reboot() {
    Restart();
    Boot();
}

void GameTest::UseShippedContent() {
    options.contentDirs = {Files::BesideProgram("content")};
    Restart();
}

bool GameTest::StepUntil(const std::function<bool()>& condition, float maxRealSeconds) {
    // The default 30 s make 1800 frames. The condition is tested before each frame and once more
    // after the last, so one that already holds costs no frame.
    for (int framesLeft = Math::RoundToInt(maxRealSeconds / kFrameSeconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        Step();
    }
    return true;
}

Ref<Scene> GameTest::LoadScene(const std::string& name, std::string_view json) {
    Content::Define("scenes/" + name, json);
    return Scenes::LoadNow(name);
}

GameEntity& GameTest::CreateWithView(const std::string& protoName, Vec3 position) {
    GameEntity& ent = registry().GameEnt->Create(contexts(), protoName, game(), /*addView=*/false, position);
    registry().CreateReleaseView->AttachView(contexts(), ent, SceneObject::Create(protoName));
    return ent;
}

GameEntity& GameTest::staticPlayer() { return Utils::StaticPlayer(contexts()); }

GameConfig& GameTest::config() { return Content::Load<GameConfig_SObj>("config/Game")->Value; }
