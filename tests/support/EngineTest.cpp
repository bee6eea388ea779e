/*
 * Gives tests a running engine and a temporary folder, and fails a test that logs errors it did
 * not collect. Restart and Stop bracket one engine's life, and the error count is settled when
 * that life ends.
 */
#include "support/EngineTest.h"

#include <cstdlib>
#include <filesystem>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Log.h"
#include "platform/storage/Files.h"

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "arvend-XXXXXX") {
    // mkdtemp replaces the X's in place, so _path holds the real folder name afterwards.
    if (!mkdtemp(_path.data())) throw Error("Cannot make " + _path);
}

TemporaryFolder::~TemporaryFolder() { std::filesystem::remove_all(_path); }

EngineTest::EngineTest() {
    options.contentDirs = {Files::BesideProgram("test-content"), Files::BesideProgram("content")};
    Restart();
}

EngineTest::~EngineTest() { Stop(); }

void EngineTest::Restart() {
    Stop();
    engine.emplace(options);
    _expectedErrors = 0;
    Log::StartCapture();
    registerTypes(TypeRegistry::current());
}

void EngineTest::Stop() {
    // Lets the constructor call Restart before any engine exists.
    if (!engine) return;
    engine->Quit();
    Scenes::UnloadAll();
    // Counted after quitting and unloading, so errors logged during shutdown fail the test too.
    EXPECT_EQ(Log::errorCount(), _expectedErrors) << testing::PrintToString(Log::TakeLines());
    engine.reset();
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine->Step(kFrameSeconds);
}

void EngineTest::StepSeconds(float realSeconds) { Step(Math::RoundToInt(realSeconds / kFrameSeconds)); }

Ref<SceneObject> EngineTest::Spawn(std::string_view json) {
    // A fresh number per call keeps one spawned definition from replacing another.
    const std::string path = "spawned" + std::to_string(++_spawned);
    Content::Define(path, json);
    return Instantiate(Content::Load<SceneObject>(path));
}

std::vector<std::string> EngineTest::TakeErrors() {
    // Accepts all errors logged so far; Stop then objects only if more follow.
    _expectedErrors = Log::errorCount();
    std::vector<std::string> lines = Log::TakeLines();
    std::erase_if(lines, [](const std::string& line) { return !line.starts_with("error: "); });
    return lines;
}
