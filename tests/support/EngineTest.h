// A running headless engine with the platform's types. A test fails if an error is counted that it did not expect.
#pragma once

#include <gmock/gmock.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/PlatformTypes.h"
#include "platform/content/Content.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "schema/UsingEngine.h"

inline constexpr float kFrameSeconds = 1.f / 60;

// A fresh folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    [[nodiscard]] const std::string& path() const { return _path; }
    [[nodiscard]] std::string operator/(std::string_view name) const { return _path + "/" + std::string(name); }

private:
    std::string _path;
};

class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    // Quits the engine and starts another with the present `options`.
    void Restart();
    // Quits the engine, and checks the count of errors.
    void Stop();

    void Step(int frames = 1);
    void StepSeconds(float realSeconds);

    // Loads an object from JSON, and puts a copy of it into the active scene.
    Ref<SceneObject> Spawn(std::string_view json);

    // The errors logged since the last call, which are thereby expected.
    std::vector<std::string> TakeErrors();

    EngineOptions options;  // With the fixtures of tests/content and the game's content; without a data folder.
    void (*registerTypes)(TypeRegistry&) = RegisterPlatformTypes;
    std::optional<Engine> engine;

private:
    int _spawned = 0;
    int _expectedErrors = 0;
};
