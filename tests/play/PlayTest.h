// The shipped game, played through real taps. A test fails if any error is counted.
#pragma once

#include "app/Application.h"
#include "driver/Bot.h"
#include "schema/Contexts.h"
#include "support/EngineTest.h"

class PlayTest : public testing::Test {
protected:
    PlayTest();
    ~PlayTest() override;

    // Quits the game if it runs, and starts it on the same data folder with the present `options`.
    void Launch();
    // The same, from this text as the saved store.
    void LaunchWithSave(std::string_view prefsJson);
    void Quit();

    // The game that the driver plays.
    [[nodiscard]] static Contexts& contexts() { return Application::Game(); }
    [[nodiscard]] static GameState state() { return GameState::Read(); }
    [[nodiscard]] static bool IsVisible(std::string_view widget) { return Driver::FindWidget(widget).has_value(); }
    // An Error when no such widget is visible.
    [[nodiscard]] static std::string TextOf(std::string_view widget);
    [[nodiscard]] static Ref<SceneObject> HeroModel();
    // In the picture, and clear of the panels along its top and of the bar along its bottom.
    [[nodiscard]] static bool IsInClearView(Vec3 point);

    TemporaryFolder folder;
    DriverOptions options;
    std::optional<Driver> driver;
    std::optional<Bot> bot;
    bool errorsExpected = false;
};
