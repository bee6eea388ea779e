/*
 * Runs the game for one test at a time on a temporary data folder. Launch ends a running game
 * before it builds a driver and a bot, and the destructor quits too, so the error check in Quit
 * covers each run.
 */
#include "play/PlayTest.h"

#include <fmt/core.h>

#include "base/ids/Ids.h"
#include "fight/EntityLookups.h"
#include "platform/core/Log.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/Screen.h"
#include "platform/storage/Files.h"

PlayTest::PlayTest() { options.engine.dataDir = folder.path(); }

PlayTest::~PlayTest() { Quit(); }

void PlayTest::Launch() {
    Quit();
    bot.emplace(driver.emplace(options));
}

void PlayTest::LaunchWithSave(std::string_view prefsJson) {
    // Quits first, so that nothing the old game writes while closing can replace this text.
    Quit();
    Files::WriteAtomically(folder / "prefs.json", prefsJson);
    Launch();
}

void PlayTest::Quit() {
    if (!driver) return;
    driver->Quit();
    if (!errorsExpected) {
        EXPECT_EQ(Log::errorCount(), 0) << testing::PrintToString(Log::TakeLines());
    }
    // The bot was built from the driver, so it goes first.
    bot.reset();
    driver.reset();
}

std::string PlayTest::TextOf(std::string_view widget) {
    const std::optional<ui::Widget> found = Driver::FindWidget(widget);
    if (!found) throw Error(fmt::format("No widget named \"{}\" is visible", widget));
    return found->text;
}

Ref<SceneObject> PlayTest::HeroModel() { return GetViewPart(CurHero(contexts()), GameObjProviderIds::Anim); }

bool PlayTest::IsInClearView(Vec3 point) {
    const Vec3 seen = Camera::Main()->WorldToScreen(point);
    const Vec2 share = Vec2(seen) / Screen::current().size();
    // At 1000 by 1000, a point in front of the camera passes with x between 50 and 950 and y
    // between 220 and 860.
    return seen.z > 0 && share.x > 0.05f && share.x < 0.95f && share.y > 0.22f && share.y < 0.86f;
}
