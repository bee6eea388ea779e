/*
 * Plays the older game from the menu to the restart and checks its rules for strikes, bosses,
 * levels, music, camera, shop and saves. Tests bring about a situation through player, with calls
 * such as StartRun, Strike and ReachBoss, and read the result from state(), the HUD, the model or
 * the widgets; some set fields of the live scene directly to get a case that play would rarely
 * give. The tests of saves write a file between a quit and a launch, because the quit itself
 * saves, and then compare what the game holds, what it tells the player and what lies on disk.
 */
#include <fmt/core.h>
#include <unistd.h>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "older/audio/Audio.h"
#include "older/camera/CameraController.h"
#include "older/enemies/Hands.h"
#include "older/enemies/PlanetView.h"
#include "older/hero/PlayerView.h"
#include "older/hud/Panels.h"
#include "older/shop/Helmets.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Playback.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "platform/time/Clock.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/OlderPlayTest.h"

namespace {

using Json = nlohmann::json;
using testing::HasSubstr;
using namespace std::string_literals;

constexpr char kShopFile[] = "ShopInfo.json";
constexpr char kOptionsFile[] = "OptionsInfo.json";
const Vec2 kMidScreen{400, 200};

class OlderGameTest : public OlderPlayTest {
protected:
    // The order is needed: the quit writes the game's files, so text written before it would be
    // lost, and the launch is what reads the text.
    void LaunchWithFile(std::string_view name, std::string_view text) {
        Quit();
        Files::WriteAtomically(folder / name, text);
        Launch();
    }
    void OpenShopWith(std::string_view shopFile) {
        LaunchWithFile(kShopFile, shopFile);
        player->Click("Open_Shop");
    }
    // Throws if the file is missing or is not valid JSON, so a save that was never written cannot
    // pass for an empty one.
    [[nodiscard]] Json Saved(std::string_view name) const { return Json::parse(Files::Read(folder / name).value()); }

    // Looked up anew at each call, since a launch replaces the scene and with it the HUD that
    // holds the shop.
    [[nodiscard]] static older::ShopInfo& shop() { return *hud().shopInfo; }
    // Pages count from 0, and at() throws for a page that the shop does not have.
    [[nodiscard]] static int OwnedOnPage(int page) {
        return static_cast<int>(std::ranges::count(shop().helmetsLists.at(page).helmetsIsActive, true));
    }
};

TEST_F(OlderGameTest, TheTutorialStopsTimeAtTheFirstEnemyAndItsClickIsNoTap) {
    Launch();
    player->Click("Start");
    AwaitWidget("Tutorial_Ok");
    EXPECT_EQ(Clock::timeScale(), 0);
    EXPECT_FALSE(state().isBarOn);

    // A touchpad's press and release arrive in the same frame.
    Input::PushPointer(PointerInput::Kind::Down, kMidScreen);
    Input::PushPointer(PointerInput::Kind::Up, kMidScreen);
    // The pair must do no more than close the tutorial. Had it also counted as a tap, the hero
    // would have struck, and the bar would not be waiting in slow motion.
    player->Wait(3);

    EXPECT_EQ(Clock::timeScale(), 0.01f);
    EXPECT_TRUE(state().isBarOn);
    EXPECT_TRUE(state().alive);
    EXPECT_FALSE(IsVisible("Tutorial_Ok"));
}

// The first press takes the menu away. A second start of the run, as a press during the dive once made, leaves the
// hero on his way to his first enemy instead of sending him past it.
TEST_F(OlderGameTest, TheRunStartsOnceHoweverOftenItIsStarted) {
    Launch();
    player->Click("Start");
    player->Wait(0.2f);
    EXPECT_FALSE(IsVisible("Start"));
    EXPECT_FALSE(IsVisible("Open_Shop"));
    player->Wait(0.5f);
    // The button is gone by now, so the second start is made by a direct call, 0.7 seconds after
    // the click and thus during the dive.
    hero().StartGame();
    player->PassTutorial();
    player->Strike(Aim::Regular);
    player->Await("the strike", [] { return state().score > 0; });
    EXPECT_TRUE(state().alive);
}

TEST_F(OlderGameTest, AStrikeScoresItsPercentageOnceAndPaysCoins) {
    Launch();
    player->StartRun();
    player->Strike(Aim::Regular);
    // The bar has stopped at the strike, so its fill is the one that scores. Parts of a percent
    // are rounded up: 0.731 makes 74.
    const int percent = Math::CeilToInt(state().fill * 100);
    while (hero().PlayerState() == older::PController::State::Hit) driver->Tap(kMidScreen);
    AwaitBar();
    // The shown score counts up to its value, so it is given a second before the label is
    // compared.
    player->Wait(1);

    EXPECT_EQ(state().score, percent);
    EXPECT_EQ(TextOf("Score"), std::to_string(percent));
    EXPECT_EQ(hud().procent->text, std::to_string(percent) + "%");
    // A point pays about 0.4 coins, and the margin of 2 takes in the rounding: 50 points may pay
    // 18 to 22.
    EXPECT_NEAR(state().coins, 0.4 * percent, 2);
}

TEST_F(OlderGameTest, PointsAreRoundedUpAndCountUpToTheirExactValue) {
    // A fill of 0.731 is 74%, and 74 times 0.3 is 22.2, rounded up to 23. A fill of 0.991 rounds
    // up to 100%, which counts double, 200. With hundredPercentOnly, 0.005 stays at 1% and 1
    // point, while 0.015, or 2%, is raised to 100%.
    const struct {
        float fill;
        float scoreKof;
        bool hundredPercentOnly;
        const char* percent;
        int points;
    } cases[] = {
        {0.065f, 1, false, "7%", 7}, {0.731f, 0.3f, false, "74%", 23}, {0.991f, 1, false, "100%", 200},
        {0.005f, 1, true, "1%", 1},  {0.015f, 1, true, "100%", 200},
    };
    for (const auto& [fill, scoreKof, hundredPercentOnly, percent, points] : cases) {
        Launch();
        player->StartRun();
        hero().level->scoreKof = scoreKof;
        hero().level->hundredPercentOnly = hundredPercentOnly;
        // The bar is stopped first, or it would move on from the fill set in the next line.
        hud().StopPowerBar();
        hud().powerBar->fillAmount = fill;
        hud().AddPoint(100);
        hero().boolHundredPercent = false;  // Or the run would strike by itself.
        player->Wait(2);
        EXPECT_EQ(hud().procent->text, percent);
        EXPECT_EQ(hud().scoreText->text, std::to_string(points));
    }
}

TEST_F(OlderGameTest, ALostPlanetTakesNoFurtherTaps) {
    Launch();
    player->StartRun();
    player->Strike(Aim::Miss);
    // A full bar and the animation that accepts taps make the strongest case: if the tap were
    // taken, it would score, and the 0 below would fail.
    hud().powerBar->fillAmount = 1;
    hero().player->playerAnimator->Play("Fall");  // In which a tap would count.
    driver->Tap(kMidScreen);
    EXPECT_EQ(hero().PlayerState(), older::PController::State::Stay);
    EXPECT_EQ(state().score, 0);
}

TEST_F(OlderGameTest, APerfectStrikeAlsoDestroysTheNextPlanet) {
    Launch();
    player->StartRun();
    player->Strike(Aim::Perfect);
    EXPECT_EQ(state().score, 200);
    // The bar is next shown at the third planet, for the second one falls without it. By then the
    // free strike must be used up, or the third planet would fall by itself as well.
    AwaitBar();

    EXPECT_EQ(state().score, 400);
    EXPECT_EQ(model().planetCount, 3);
    EXPECT_FALSE(hero().boolHundredPercent);
}

// However slowly he strikes, the hero is ready for the next enemy: at the code's own speeds, which let his strike
// outlast its animation, and at still slower ones.
TEST_F(OlderGameTest, AtAnySpeedTheHeroFightsEnemyAfterEnemy) {
    // A fresh object holds the defaults of the code, which may differ from the settings loaded
    // below.
    const older::LevelSettings defaults;
    const struct {
        float follSpeed, attackPlanetSpeed, freezeDistance;
    } cases[] = {
        {defaults.follSpeed, defaults.attackPlanetSpeed, defaults.enemySettings.freezeDistance},
        {defaults.follSpeed, defaults.attackPlanetSpeed, 45},
        {30, 25, 45},
    };
    for (const auto& [follSpeed, attackPlanetSpeed, freezeDistance] : cases) {
        // The base class's launch is called by name, so that the speeds can be changed before
        // player is made and the run begins.
        PlayTest::Launch();
        older::LevelSettings& level = *Content::Load<older::LevelSettings>("older/Settings");
        level.follSpeed = follSpeed;
        level.attackPlanetSpeed = attackPlanetSpeed;
        level.doubleAttackSpeed = defaults.doubleAttackSpeed;
        level.enemySettings.freezeDistance = freezeDistance;
        player.emplace(*driver);
        player->StartRun();

        // The first level's three planets, its boss's four lives, and a planet of the next level.
        for (int strike = 1; strike <= 8; ++strike) {
            // One perfect strike is mixed in, so that the blow that follows without a bar is tried
            // at these speeds too.
            player->Strike(strike == 2 ? Aim::Perfect : Aim::Regular);
            player->Await(
                "the next bar", [] { return state().isBarOn || !state().alive; }, 120);
            // The wait above also ends at a death, so that this line reports the strike and the
            // speed instead of a long wait running out. ASSERT then leaves the test, as a dead
            // hero cannot go on.
            ASSERT_TRUE(state().alive) << "strike " << strike << " at speed " << attackPlanetSpeed;
        }
        EXPECT_EQ(state().level, 1);
    }
}

TEST_F(OlderGameTest, ABossTakesFourStrikesAndItsRingBeginsTheNextLevel) {
    Launch();
    // Kept before the fight, to be compared once the second level has its own colour.
    const Color firstSky = RenderSettings::current().fogColor;
    ReachBoss();
    // The four lives are equal, so the bar shows 1, 0.75, 0.5 and 0.25 before the strikes. The
    // level must stay at 0 until the last of them has landed.
    for (const float life : {1.f, 0.75f, 0.5f, 0.25f}) {
        AwaitBar();
        EXPECT_EQ(hud().bossHP->fillAmount, life);
        EXPECT_EQ(state().level, 0);
        player->Strike(Aim::Regular);
    }
    player->Await("the level's banner", [] { return IsVisible("LevelNumber"); });
    // Levels count from 0 inside the game and from 1 on the banner, so level 1 is shown as "2".
    EXPECT_EQ(TextOf("LevelNumber"), "2");
    EXPECT_EQ(model().level.points.size(), 2);

    AwaitBar();
    EXPECT_FALSE(Math::Approximately(RenderSettings::current().fogColor, firstSky));
    const int before = state().score;
    player->Strike(Aim::Regular);
    // In the second level a point counts double: a strike of 40% adds 80.
    EXPECT_EQ(state().score - before, 2 * Math::CeilToInt(state().fill * 100));
}

TEST_F(OlderGameTest, OnePieceOfMusicGivesWayToTheNext) {
    Launch();
    const older::AudioController& audio = *hero().audioController;
    player->StartRun();
    // The source is held on its own, because currentBackMusic will point to another one later, and
    // the old one must be seen to stop.
    const Ref<AudioSource> levelMusic = audio.currentBackMusic;
    EXPECT_EQ(levelMusic->clip, audio.GetAudioSettings().backgroundMusic->clip);
    EXPECT_EQ(levelMusic->volume, audio.GetAudioSettings().backgroundMusic->volume);

    // As many strikes as the level has planets bring the hero to the boss, where the music
    // changes.
    for (int planet = 0; planet < model().CurrentPlanetCount; ++planet) player->Strike(Aim::Regular);
    AwaitBar();
    EXPECT_EQ(audio.currentBackMusic->clip, audio.GetAudioSettings().preBossMusic->clip);
    EXPECT_FALSE(levelMusic->isPlaying());
}

TEST_F(OlderGameTest, TheCameraStepsBackAtEachEnemyUntilItsLimit) {
    Launch();
    player->StartRun();
    older::CameraController& camera = *hero().cameraController;
    older::CameraSettings& settings = hero().level->camera;
    const float z = camera.offset.z;
    const float density = RenderSettings::current().fogDensity;

    // The camera steps back by lowering offset.z. A limit of 1000 counts as passed already, so the
    // offset and the fog must stay as they are.
    settings.maxDistance = 1000;
    camera.SetPoint(hero().enemy->cameraPosition);
    EXPECT_EQ(camera.offset.z, z);
    EXPECT_EQ(RenderSettings::current().fogDensity, density);

    // With the limit far behind the camera there is room for a step: the offset falls by
    // cameraDistancing, and the fog thins along with it.
    settings.maxDistance = -1000;
    camera.SetPoint(hero().enemy->cameraPosition);
    EXPECT_FLOAT_EQ(camera.offset.z, z - settings.cameraDistancing);
    EXPECT_LT(RenderSettings::current().fogDensity, density);
}

TEST_F(OlderGameTest, APerfectStrikeFinishesABossWithoutFurtherTaps) {
    Launch();
    ReachBoss();
    const int before = state().score;
    player->Strike(Aim::Perfect);
    player->Await("the next level", [] { return state().level == 1; });

    // One tap takes all four lives, and each pays the full 200, so the boss brings 800.
    EXPECT_EQ(state().score - before, 4 * 200);
    AwaitBar();
    EXPECT_TRUE(state().alive);
}

TEST_F(OlderGameTest, ABossCrushesOnceAndTheHeroMayContinueOnce) {
    Launch();
    ReachBoss();
    // Takes the sounds started so far and drops them, so that the count below covers the crush
    // alone.
    static_cast<void>(Playback::current().TakeStarted());
    player->Strike(Aim::Miss);
    AwaitWidget("Continue_Yes");
    // A second longer than needed, so that a second crush would have time to sound and be counted.
    player->Wait(1);
    EXPECT_FALSE(state().alive);
    EXPECT_EQ(std::ranges::count(Playback::current().TakeStarted(), "Player_Dead_AtBoss"), 1);

    player->Click("Continue_Yes");
    AwaitBar();
    EXPECT_TRUE(state().alive);
    // After the continuation the boss stands at three of its four lives, although the hero's
    // strike missed.
    EXPECT_EQ(hud().bossHP->fillAmount, 0.75f);

    // The second death brings the gift box instead.
    player->Strike(Aim::Miss);
    player->Await("the gift", [] { return IsVisible("Box"); });
    // Read when the box appears and before it pays, so that the difference of 150 is the gift
    // alone.
    const int coins = state().coins;
    AwaitWidget("Restart");
    EXPECT_EQ(state().coins, coins + 150);
    EXPECT_EQ(TextOf("FinalScore"), std::to_string(state().score));
}

TEST_F(OlderGameTest, TheHandsCrushAHeroWhoTapsLongBeforeTheBoss) {
    Launch();
    player->StartRun();
    for (int planet = 0; planet < 3; ++planet) player->Strike(Aim::Regular);
    player->Await("the fall to the boss", [] { return hero().enemy->isBoss(); });
    // Each hand has a target of its own.
    hero().enemy->GetHandsController()->enemySettings.leftHandStates.back().handRotation = {0, 0, 40};
    player->Wait(0.3f);
    driver->Tap(kMidScreen);
    player->Await("his death", [] { return !state().alive; });
    // He is still more than 5 above the ground when he dies, which shows that the hands killed him
    // in the air and not the landing.
    EXPECT_GT(hero().player->object().position().y - hero().enemy->land->position().y, 5);

    player->Click("Continue_Yes");
    player->FightToNextLevel();
    player->Strike(Aim::Regular);
    EXPECT_TRUE(state().alive);
}

TEST_F(OlderGameTest, ABossWithoutHandsCanBeBeaten) {
    Launch();
    ReachBoss();
    // The hands are taken away before the fight, so the strikes and the way to the next level have
    // to work without them.
    hero().enemy->ResetHands();
    player->FightToNextLevel();
    EXPECT_TRUE(state().alive);
}

TEST_F(OlderGameTest, FullEnergyStopsTheHeroAndThenStrikesWithoutATap) {
    Launch();
    player->Click("Start");
    player->Wait(1);
    // Thirteen pick-ups are enough to fill the energy. It is spent as the hero comes to a stop, so
    // it reads 0 by then.
    for (int pickUp = 0; pickUp < 13; ++pickUp) model().AddEnergy();
    player->Await("a standstill", [] { return hero().currentSpeed == 0; });
    EXPECT_EQ(model().GetEnergy(), 0);

    hero().player->EndEnergy();
    // The tutorial was not seen at the first enemy, which fell without a tap; it comes at the next
    // one, with the 200 points already won.
    AwaitWidget("Tutorial_Ok");
    EXPECT_EQ(state().score, 200);
}

TEST_F(OlderGameTest, TheOfferToContinueShowsTheEnemyAtWhichTheHeroFell) {
    // The picture is drawn from a model, and the name of that model tells which enemy it shows. It
    // is read afresh at each call, as the picture may be replaced.
    const auto shown = [] {
        const Ref<Sprite> picture = Scenes::FindObject("Below")->Get<ui::Image>()->sprite;
        return picture.As<ModelSprite>()->model->name;
    };
    for (const bool atBoss : {false, true}) {
        Launch();
        if (atBoss) {
            ReachBoss();
        } else {
            player->StartRun();
        }
        player->Strike(Aim::Miss);
        AwaitWidget("Continue_Yes");
        EXPECT_EQ(shown(), hero().enemy->name);
        // An enemy's model goes two seconds after its last blow; the picture may be asked for after that.
        hero().enemy->object().FindChild(hero().enemy->name)->Destroy();
        driver->Step();
        Scenes::FindObject("Below")->Get<older::EnemyPicture>()->ShowEnemy();
        EXPECT_EQ(shown(), hero().enemy->name);
        // Names of bosses begin with "1_". This ties the name to the kind of enemy, so that both
        // rounds cannot pass with the same picture.
        EXPECT_EQ(hero().enemy->isBoss(), shown().starts_with("1_"));
    }
}

TEST_F(OlderGameTest, WithoutATapTheHeroCrashesAndTheOfferToContinueRunsOut) {
    Launch();
    player->StartRun();
    // The limit is raised to 120 because the hero drifts in slow motion while the bar waits for a
    // tap.
    player->Await(
        "the crash", [] { return !state().alive; }, 120);
    AwaitWidget("Continue_Yes");
    // Neither answer is clicked, so the restart button can appear only when the offer ends by
    // itself.
    AwaitWidget("Restart");
    EXPECT_EQ(TextOf("FinalScore"), "0");
}

TEST_F(OlderGameTest, ARestartGoesOnInMidAirAtTheSameLevel) {
    Launch();
    player->StartRun();
    player->FightToNextLevel();
    DieAndDecline();
    // Read before the reloads clear the score, to be compared with the stored best at the end.
    const int best = state().score;

    for (int restarts = 1; restarts <= 2; ++restarts) {
        hud().RestartButton();
        hud().RestartButton();  // Asked for during the reload, and so ignored.
        AwaitWidget("Tutorial_Ok");
        // The application object must be the same one or a replacement after a reload; a second
        // one beside it would mean that reloads pile up.
        EXPECT_EQ(Scenes::FindAll<older::ApplicationScript>().size(), 1);
        EXPECT_EQ(Prefs::GetInt("gameCount"), restarts);
        player->PassTutorial();
        DieAndDecline();
    }
    // The last restart goes through the button, where the two before were direct calls.
    player->Click("Restart");
    player->PassTutorial();

    EXPECT_EQ(state().level, 1);
    EXPECT_EQ(state().score, 0);
    // The colours have to follow the level that was kept: a new run at level 1 must not start
    // under the first level's sky.
    EXPECT_EQ(model().colorSettings->currentLevelIndex, 1);
    EXPECT_EQ(Prefs::GetInt("Best"), best);
    player->FightToNextLevel();
}

TEST_F(OlderGameTest, PlayGoesOnPastTheLastLevelAndARestartKeepsTheDrawnOne) {
    Launch();
    player->StartRun();
    const int levels = static_cast<int>(model().currentLevelSettings->enemySettings.levels.size());
    while (state().level <= levels) player->FightToNextLevel(state().level % 2 ? Aim::Perfect : Aim::Regular);
    // Past the last level its make-up is drawn. The number of planets is noted so that a fresh
    // draw at the restart can be told from the one kept.
    const int planets = model().CurrentPlanetCount;
    DieAndDecline();
    player->Click("Restart");
    player->PassTutorial();

    EXPECT_EQ(state().level, levels + 1);
    EXPECT_EQ(model().CurrentPlanetCount, planets);
}

TEST_F(OlderGameTest, TheShopOpensAfterADeathAndItsGiftPaysOnce) {
    Launch();
    player->StartRun();
    DieAndDecline();
    player->Click("Open_Shop");
    player->Wait(1);
    // The hero died without scoring and has no coins, so the attempt shows the notice of too few
    // and buys nothing.
    player->Click("Shop_Buy");
    player->Wait(0.3f);
    EXPECT_TRUE(IsVisible("TooFew"));

    player->Click("Shop_Ad");
    // Repeated taps on the gift must not pay again: from 0 coins the balance comes to 150 and no
    // more.
    for (int tap = 0; tap < 20; ++tap) driver->Tap({20, 20});
    AwaitWidget("Shop_Buy");
    EXPECT_EQ(state().coins, 150);

    player->Click("Back");
    player->StartRun();
    player->Strike(Aim::Regular);
    EXPECT_GT(state().score, 0);
}

TEST_F(OlderGameTest, EscapeLeavesTheShopAsItsBackButtonDoes) {
    OpenShopWith(R"({"coinsCount": 1000, "helmetsLists": [[true]]})");
    AwaitWidget("Back");
    const auto isOpen = [] { return Scenes::FindFirst<older::ShopDateComponent>()->isShopOpened; };
    player->Click("Shop_Buy");
    // During the roll Escape has to do nothing, just as no back button is there to click. The same
    // key works below once that button has returned.
    driver->Press(Key::Escape);
    player->Wait(0.5f);
    EXPECT_TRUE(isOpen()) << "not while the roll runs";

    AwaitWidget("Back");
    driver->Press(Key::Escape);
    AwaitWidget("Start");
    player->Wait(0.5f);
    EXPECT_FALSE(IsVisible("Back"));
    EXPECT_FALSE(isOpen());
    player->StartRun();
}

// A player's presses, frame by frame: a death, the shop from the death screen, Escape, Start, Escape during the dive
// while the shop still fades, and Escape as the tutorial stops time. Escape belongs to what is on top only: it brings
// back no menu to open the shop from mid-air, and the tutorial stays to end the stop.
TEST_F(OlderGameTest, EscapeGoesOnlyToTheWindowOnTopAndNeverLeavesTimeStopped) {
    // From the first frame, for the frames matter.
    PlayTest::Launch();
    player.emplace(*driver);
    driver->Step(33);
    driver->Click("Start");
    driver->Step(185);
    driver->Click("Tutorial_Ok");
    driver->Step(5);
    driver->Tap({400, 300});
    driver->Step(88);
    driver->Click("Continue_No");
    driver->Step(31);
    driver->Click("Open_Shop");
    driver->Step(25);
    driver->Press(Key::Escape);
    driver->Step(2);
    // The button's place is kept because the button is gone later, and the tap below aims at where
    // it would be.
    const Vec2 shopButton = Driver::FindWidget("Open_Shop")->center();
    driver->Click("Start");
    driver->Step(9);
    ASSERT_TRUE(IsVisible("Back")) << "the shop still fades";
    driver->Press(Key::Escape);
    driver->Step(2);
    EXPECT_FALSE(IsVisible("Open_Shop"));
    // If Escape had wrongly brought the menu back, this tap would open the shop in mid-air, and
    // the checks at the end would find it open.
    driver->Tap(shopButton);
    driver->Step(163);
    driver->Press(Key::Escape);
    driver->Step(2);

    // Time is stopped and must still be so after Escape: the tutorial has to remain, for it alone
    // lets the play go on.
    EXPECT_EQ(Clock::timeScale(), 0);
    player->PassTutorial();
    AwaitBar();
    EXPECT_FALSE(Scenes::FindFirst<older::ShopDateComponent>()->isShopOpened);
    EXPECT_FALSE(Scenes::FindFirst<older::CameraView>()->cameraAnimator->CurrentState().IsName("Shop"));
}

TEST_F(OlderGameTest, APurchaseKeepsToItsPageAndIsSavedWithTheSwitchesAndKeys) {
    LaunchWithFile(kShopFile, R"({"coinsCount": 2500, "helmetsLists": [[true]]})");
    player->Click("Menu_Music");
    player->Click("Open_Shop");
    player->Click("Page_Next");
    EXPECT_EQ(TextOf("Shop_Buy"), "2000");
    player->Wait(1);
    player->Click("Shop_Buy");
    // The drag turns to the third page while the roll for the second still runs. The helmet must
    // land on the page where it was paid for.
    driver->Drag({750, 100}, {100, 100});
    EXPECT_EQ(TextOf("Shop_Buy"), "3000");
    AwaitWidget("Back");
    EXPECT_EQ(OwnedOnPage(1), 1);
    EXPECT_EQ(OwnedOnPage(2), 0);
    // The roll is random, so the winner is taken from the shop and looked up in the save
    // afterwards.
    const int won = shop().currentHelmetIndex;

    Launch();
    const Json saved = Saved(kShopFile);
    // 2500 coins less the second page's price of 2000.
    EXPECT_EQ(saved["coinsCount"], 500);
    EXPECT_EQ(saved["currentListIndex"], 1);
    EXPECT_EQ(saved["helmetsLists"][1][won], true);
    EXPECT_EQ(Saved(kOptionsFile), Json({{"sound", true}, {"music", false}}));
    EXPECT_EQ(Saved("prefs.json")["gameCount"], 1);
    EXPECT_EQ(Saved("prefs.json")["StartBG"], 1);

    EXPECT_EQ(state().coins, 500);
    // Helmets are numbered from 1 across the pages. The first page holds four, so the second
    // begins at 5: a won index of 2 gives Equip_Head07.
    EXPECT_TRUE(Scenes::FindObject(fmt::format("Equip_Head{:02}", 5 + won)));
    const Ref<AudioMixer> mixer = Content::Load<AudioMixer>("mixers/Older");
    // The mixer works in decibels: -80 is silence for the music switched off, and 0 leaves the
    // sound as it is.
    EXPECT_EQ(mixer->GetFloat("Music"), -80);
    EXPECT_EQ(mixer->GetFloat("Sound"), 0);
}

TEST_F(OlderGameTest, OnlyOwnedHelmetsCanBeWorn) {
    OpenShopWith(R"({"coinsCount": 9000, "helmetsLists": [[true, true, true, true]]})");
    // The name holds page and place, both from 0, so the third helmet of the first page is
    // Equip_Head03.
    player->Click("Helmet_0_2");
    EXPECT_EQ(state().coins, 9000);
    EXPECT_TRUE(Scenes::FindObject("Equip_Head03"));

    player->Click("Page_Next");
    // Nothing on the second page is owned, so the click must leave the worn helmet on.
    player->Click("Helmet_1_0");
    EXPECT_TRUE(Scenes::FindObject("Equip_Head03"));

    player->Click("Shop_Random");
    Launch();
    // A random start has to pick another helmet than the one worn, and from the first page, where
    // the owned ones are.
    EXPECT_FALSE(Scenes::FindObject("Equip_Head03"));
    EXPECT_EQ(shop().currentListIndex, 0);
}

TEST_F(OlderGameTest, TooFewCoinsAreShown) {
    // One coin short of the first page's price of 1000, the closest case that must be refused.
    OpenShopWith(R"({"coinsCount": 999, "helmetsLists": [[true]]})");
    player->Click("Shop_Buy");
    player->Wait(0.3f);
    EXPECT_TRUE(IsVisible("TooFew"));
    EXPECT_EQ(state().coins, 999);
}

// Rich or poor, in either shape: a tap on a full page must not look like a purchase that went wrong.
TEST_F(OlderGameTest, AFullPageSaysThatEveryHelmetIsOwnedAndSellsNothing) {
    for (const bool phone : {false, true}) {
        for (const int coins : {1500, 999}) {
            SCOPED_TRACE(fmt::format("phone {}, {} coins", phone, coins));
            options.engine.isPhone = phone;
            OpenShopWith(fmt::format(R"({{"coinsCount": {}, "helmetsLists": [[true, true, true, true]]}})", coins));
            player->Wait(1);
            EXPECT_EQ(TextOf("Shop_Buy"), "All owned");
            EXPECT_FALSE(Bot::CanClick("Shop_Buy"));
            const ui::Widget button = Driver::FindWidget("Shop_Buy").value();
            EXPECT_FALSE(button.object->FindChild("Face/Content/Coin")->activeInHierarchy());
            // The tap is aimed at the button's centre through the driver, because a button that
            // cannot be clicked still has to be pressed to show that nothing happens.
            driver->Tap(button.center());
            player->Wait(0.3f);
            EXPECT_FALSE(IsVisible("TooFew"));
            EXPECT_EQ(state().coins, coins);

            player->Click("Page_Next");
            EXPECT_EQ(TextOf("Shop_Buy"), "2000");
            // The button stays clickable even though neither sum reaches 2000: on a page with
            // helmets left, a player with too few coins is told so.
            EXPECT_EQ(Bot::CanClick("Shop_Buy"), true);
        }
    }
}

TEST_F(OlderGameTest, TheRollThatFillsAPageLeavesItsButtonSayingSo) {
    OpenShopWith(R"({"coinsCount": 1000, "helmetsLists": [[true, true, true]]})");
    player->Click("Shop_Buy");
    AwaitWidget("Back");
    // Three of four were owned, so the roll had one helmet left to give, and the page is full
    // whatever chance decides.
    EXPECT_EQ(OwnedOnPage(0), 4);
    EXPECT_EQ(TextOf("Shop_Buy"), "All owned");
    EXPECT_FALSE(Bot::CanClick("Shop_Buy"));
    EXPECT_EQ(state().coins, 0);
}

TEST_F(OlderGameTest, ARollThatIsCutShortStillGivesItsHelmet) {
    const std::pair<const char*, std::function<void()>> cuts[] = {
        {"quit", [this] { Launch(); }},
        {"reload", [] { hud().RestartButton(); }},
        {"pause", [this] { driver->SetPaused(true); }},
    };
    for (const auto& [name, cut] : cuts) {
        OpenShopWith(R"({"coinsCount": 1000, "helmetsLists": [[true]]})");
        player->Click("Shop_Buy");
        // The cut comes right after the click, while the roll is still running. Whichever way it
        // comes, the save must hold both halves of the deal: the price gone, 1000 to 0, and a
        // second helmet.
        cut();
        player->Wait(1);
        const Json saved = Saved(kShopFile);
        EXPECT_EQ(saved["coinsCount"], 0) << name;
        EXPECT_EQ(std::ranges::count(saved["helmetsLists"][0], Json(true)), 2) << name;
    }
}

// The files on disk are read while the game runs, as a kill would leave them.
TEST_F(OlderGameTest, WhatThePlayerHoldsIsOnDiskAtEachLevelsEndAndAfterTheGiftAndADraw) {
    Launch();
    // Gives -1 when there is no file yet, a number that no balance has, so that a missing save
    // cannot be taken for one with 0 coins.
    const auto coinsOnDisk = [this] {
        return std::filesystem::exists(folder / kShopFile) ? Saved(kShopFile)["coinsCount"].get<int>() : -1;
    };
    player->StartRun();
    player->FightToNextLevel();
    player->Await("the level's banner", [] { return IsVisible("LevelNumber"); });
    const int afterLevel = state().coins;
    EXPECT_GT(afterLevel, 0);
    EXPECT_EQ(coinsOnDisk(), afterLevel) << "won";

    // A strike comes before the miss so that the coins differ from those saved at the level's end;
    // otherwise the old file would pass for a new one.
    player->Strike(Aim::Regular);
    player->Strike(Aim::Miss);
    AwaitWidget("Continue_Yes");
    EXPECT_GT(state().coins, afterLevel);
    EXPECT_EQ(coinsOnDisk(), state().coins) << "lost";

    player->Click("Continue_Yes");
    player->Strike(Aim::Miss);
    player->Await("the gift", [] { return IsVisible("Box"); });
    AwaitWidget("Restart");
    EXPECT_EQ(coinsOnDisk(), state().coins) << "the gift";

    Quit();
    OpenShopWith(R"({"coinsCount": 1500, "helmetsLists": [[true]]})");
    player->Click("Shop_Buy");
    player->Wait(1);
    // Price and helmet are written together at the end of the roll. A kill before that leaves the
    // player with the coins, not with a payment for nothing.
    EXPECT_EQ(coinsOnDisk(), 1500) << "while the roll runs, neither the price nor the helmet";
    AwaitWidget("Back");
    EXPECT_EQ(coinsOnDisk(), 500);
    EXPECT_EQ(std::ranges::count(Saved(kShopFile)["helmetsLists"][0], Json(true)), 2);
}

// A helmet that the shop does not have, as a later version may, is named too, and the copy keeps it.
TEST_F(OlderGameTest, AWornHelmetThatIsNotOwnedFallsBackToTheFreeOne) {
    // These saves make the game report errors, and the fixture is told to expect them.
    errorsExpected = true;
    const struct {
        const char* text;
        const char* notRead;  // empty for a helmet of the shop
    } cases[] = {
        {R"({"coinsCount": 7, "currentListIndex": 0, "currentHelmetIndex": 2, "helmetsLists": [[true, true]]})", ""},
        {R"({"coinsCount": 7, "currentListIndex": 1, "currentHelmetIndex": 0, "helmetsLists": [[true, true]]})", ""},
        {R"({"coinsCount": 7, "currentListIndex": 9, "currentHelmetIndex": -1, "helmetsLists": [[true]]})",
         R"("currentListIndex" (not an index from 0 to {}: 9))"},
        {R"({"coinsCount": 7, "currentListIndex": -1, "currentHelmetIndex": 1, "helmetsLists": [[true, true]]})",
         R"("currentListIndex" (not an index from 0 to {}: -1))"},
        {R"({"coinsCount": 7, "currentListIndex": 0, "currentHelmetIndex": 4, "helmetsLists": [[true, true]]})",
         R"("currentHelmetIndex" (not an index from 0 to 3: 4))"},
        {R"({"coinsCount": 7, "currentListIndex": 0, "currentHelmetIndex": -1, "helmetsLists": [[true, true]]})",
         R"("currentHelmetIndex" (not an index from 0 to 3: -1))"},
    };
    for (const auto& [text, notRead] : cases) {
        SCOPED_TRACE(text);
        // Removed before each case, or the copy from an earlier one would satisfy or upset the
        // checks below.
        std::filesystem::remove(folder / kShopFile + ".damaged");
        OpenShopWith(text);
        player->Wait(1);
        EXPECT_EQ(state().coins, 7);
        // Whatever the file asked for, the helmet worn is the first of the first page, and the
        // coins are untouched.
        EXPECT_EQ(shop().currentListIndex, 0);
        EXPECT_EQ(shop().currentHelmetIndex, 0);
        if (*notRead) {
            // The pattern is chosen at run time and holds a gap for the shop's last page, which is
            // the number of pages less one.
            EXPECT_EQ(TextOf("Notice_Line"),
                      "Not read: " + fmt::format(fmt::runtime(notRead), shop().helmetsLists.size() - 1));
            EXPECT_EQ(Files::Read(folder / kShopFile + ".damaged"), text);
        } else {
            EXPECT_FALSE(IsVisible("Notice"));
            EXPECT_FALSE(std::filesystem::exists(folder / kShopFile + ".damaged"));
        }
    }
}

// What cannot be read as it was written is kept for the player, who is told where.
TEST_F(OlderGameTest, ADamagedSaveIsKeptAsideAndWhatCanBeReadOfItStays) {
    errorsExpected = true;
    // Five helmets for a page of four: the surplus one is dropped, so 4 are owned.
    const std::string whole = R"({"coinsCount": 5000, "helmetsLists": [[true, true, true, true, true]]})";
    // Nesting this deep would exhaust the stack of a reader that calls itself for each level.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    std::string manyKeys;
    for (int i = 0; i < 80'000; ++i) manyKeys += fmt::format(R"(, "Key{}": {})", i, i);
    std::string morePages;  // than the shop has
    for (int i = 0; i < 50; ++i) morePages += ", [true]";
    // What could be read before or around the damage counts: a file that lacks just its last brace
    // still gives 5000 coins and 4 helmets. A number of the wrong kind or out of range becomes 0.
    // Where the list of helmets is lost, 0 are owned; 1 is what a fresh shop has, as when the file
    // is no object at all or only the options are damaged.
    const struct {
        const char* file;
        std::string text;
        int coins;
        int owned;  // on the first page
    } cases[] = {
        {kShopFile, whole.substr(0, whole.size() - 1), 5000, 4},
        {kShopFile, whole.substr(0, whole.find("true, true, true")), 5000, 0},
        {kShopFile, R"({"coinsCount": 5000, # "helmetsLists": [[true, true]]})", 5000, 0},
        {kShopFile, R"({"coinsCount": 5000, "helmetsList": [[true, true]]})", 5000, 0},
        {kShopFile,
         "{\"coinsCount\": 5\0"
         "999, \"helmetsLists\": [[true, true]]}"s,
         0, 2},
        {kShopFile, R"({"coinsCount": 7, "helmetsLists": [[true, true]], "Other": )" + deep + "}", 7, 2},
        {kShopFile, R"({"coinsCount": 7, "helmetsLists": [[true, true], )" + deep + "]}", 7, 0},
        {kShopFile, R"({"coinsCount": 7, "helmetsLists": [[true, true]])" + manyKeys + R"(, "Other": 1e999})", 7, 2},
        {kOptionsFile, std::string(Files::kMostSaveBytes, '['), 0, 1},
        {kShopFile, "[7]", 0, 1},
        {kShopFile, R"({"coinsCount": 1e30, "helmetsLists": [[true, true]]})", 0, 2},
        {kShopFile, R"({"coinsCount": 5.5, "helmetsLists": [[true, true]]})", 0, 2},
        {kShopFile, R"({"coinsCount": 7, "helmetsLists": {"Values": [[true, true]]}})", 7, 0},
        {kShopFile, R"({"coinsCount": 7, "helmetsLists": [3, [true]]})", 7, 0},
        {kShopFile, R"({"coinsCount": 7, "helmetsLists": [[true, "yes", true]]})", 7, 2},
        {kShopFile, R"({"coinsCount": 7, "randomStartSelect": 1, "helmetsLists": [[true, true]]})", 7, 2},
        {kShopFile, R"({"coinsCount": 5000.0, "helmetsLists": [[true, true, true, true, true]], "Other": 1e999})", 5000,
         4},
        {kShopFile, "{\"coinsCount\": 5000, \"helmetsLists\": [[true, true, true]], \"N\xFF\": 1}", 5000, 3},
        {kShopFile, R"({"coinsCount": )" + std::string(400, '9') + R"(, "helmetsLists": [[true, true, true]]})", 0, 3},
        {kShopFile, R"({"coinsCount": -50, "helmetsLists": [[true, true]]})", 0, 2},
        {kShopFile, R"({"coinsCount": 7, "helmetsLists": [[true, true, true, true, true, true, true, true, true]]})", 7,
         4},
        {kShopFile, R"({"coinsCount": 7, "helmetsLists": [[true, true])" + morePages + "]}", 7, 2},
        {kOptionsFile, R"({"sound": true, "music": fals)", 0, 1},
        {kOptionsFile, R"({"sound": 1e999, "music": true})", 0, 1},
        {kOptionsFile, R"({"sound": 0, "music": true})", 0, 1},
    };
    for (const auto& [name, text, coins, owned] : cases) {
        // The shop file is removed after the quit, which would otherwise write it again. Cases
        // that damage the options then start with a fresh shop: 0 coins and one helmet.
        Quit();
        std::filesystem::remove(folder / kShopFile);
        std::filesystem::remove(folder / name + ".damaged");
        LaunchWithFile(name, text);
        // The copy must match to the last byte, null characters and invalid text included.
        EXPECT_EQ(Files::Read(folder / name + ".damaged"), text);
        EXPECT_EQ(state().coins, coins) << text;
        EXPECT_EQ(OwnedOnPage(0), owned) << text;
        EXPECT_THAT(TextOf("Notice_Words"), HasSubstr(std::string(name) + ".damaged")) << text;

        Launch();  // The quit writes the file anew, and the damaged one stays.
        // The file in the usual place is whole again, so the game can start from it the next time.
        EXPECT_TRUE(Saved(name).is_object()) << text;
        EXPECT_EQ(Files::Read(folder / name + ".damaged"), text);
    }
}

// The store's keys are asked for late, the count of games only at the quit: one of the wrong kind, or beyond what the
// game knows, is still shown at the start, and read as if it were not there.
TEST_F(OlderGameTest, AStoreKeyOfTheWrongKindOrBeyondWhatTheGameKnowsIsShownAtTheStart) {
    errorsExpected = true;
    // The defaults suit a value that was refused: the count is read as 0 and saved as 1, and the
    // best score is shown as 0. A stored 3 is saved as 4, and 999999 as 1000000.
    const struct {
        const char* key;
        const char* value;
        const char* notRead;  // empty for a value that the game knows
        int gameCount = 1;    // as the quit saves it, one more than it read
        const char* best = "0";
    } cases[] = {
        {"gameCount", R"("4321")", "not a 32-bit integer"},
        {"gameCount", "1.5", "not a 32-bit integer"},
        {"gameCount", "null", "not a 32-bit integer"},
        {"gameCount", "3", "", 4},
        {"gameCount", "999999", "", 1'000'000},
        {"gameCount", "-5", "not a count of 0 or more"},
        {"gameCount", "-1", "not a count of 0 or more"},
        {"Best", "12", "", 1, "12"},
        {"Best", "999999", "", 1, "999999"},
        {"Best", "-5", "not a count of 0 or more"},
        {"coinCount", "999999", ""},
        {"coinCount", "-1", "not a count of 0 or more"},
    };
    for (const auto& [key, value, notRead, gameCount, best] : cases) {
        SCOPED_TRACE(fmt::format("{}: {}", key, value));
        std::filesystem::remove(folder / "prefs.json.damaged");
        const std::string text = fmt::format(R"({{"{}": {}}})", key, value);
        LaunchWithFile("prefs.json", text);
        // Two frames let the notice appear, well before play would have asked for the key.
        driver->Step(2);
        if (*notRead) {
            EXPECT_EQ(TextOf("Notice_Title"), "Part of a save could not be read");
            EXPECT_EQ(TextOf("Notice_Line"), fmt::format(R"(Not read: "{}" ({}))", key, notRead));
            EXPECT_EQ(Files::Read(folder / "prefs.json.damaged"), text);
        } else {
            EXPECT_FALSE(IsVisible("Notice"));
            EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json.damaged"));
        }
        // Makes the HUD read and show the best score. The run has scored nothing, so a stored 12
        // stays "12".
        hud().SaveScore();
        EXPECT_EQ(hud().bestScore->text, best);
        // The count is written at the quit, so the file can be checked only after it.
        Quit();
        EXPECT_EQ(Saved("prefs.json")["gameCount"], gameCount);
    }
}

// What was named and copied is left out of the next save, so that the starts after it are clean: one notice and one
// copy however often the game starts.
TEST_F(OlderGameTest, AStoreValueOfTheWrongKindIsNamedOnceOverThreeStarts) {
    errorsExpected = true;
    for (const char* value : {R"("12")", "[1, 2]"}) {
        SCOPED_TRACE(value);
        for (const char* copy : {"prefs.json.damaged", "prefs.json.damaged2"}) std::filesystem::remove(folder / copy);
        // A sound value stands beside the bad one, to show that dropping the one does not cost the
        // other.
        const std::string text = fmt::format(R"({{"Best": 12, "coinCount": {}}})", value);
        std::vector<std::string> shown;
        for (int start = 0; start < 3; ++start) {
            // The file is written for the first start alone. The later ones read what the game
            // saved at its own quit, which is what has to be clean.
            if (start == 0) {
                LaunchWithFile("prefs.json", text);
            } else {
                Launch();
            }
            driver->Step(2);
            // Closes notices until none is left and keeps their lines, so that a second notice, at
            // this start or a later one, makes the list too long.
            for (; IsVisible("Notice"); player->Click("Notice_Close")) shown.push_back(TextOf("Notice_Line"));
        }
        Quit();
        EXPECT_THAT(shown, testing::ElementsAre(R"(Not read: "coinCount" (not a 32-bit integer))"));
        EXPECT_EQ(Files::Read(folder / "prefs.json.damaged"), text);
        EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json.damaged2"));
        EXPECT_EQ(Saved("prefs.json").value("Best", 0), 12);
        // The bad key is gone from the save, which is why the second and third start have nothing
        // to report, while Best keeps its 12.
        EXPECT_FALSE(Saved("prefs.json").contains("coinCount"));
    }
}

TEST_F(OlderGameTest, ASaveThatCannotBeReadIsLeftAsItIsAndOneThatCannotBeWrittenIsTold) {
    errorsExpected = true;
    Quit();
    // A directory under the file's name exists but cannot be read as a file, which sets this case
    // apart from a save that is merely missing.
    std::filesystem::create_directory(folder / kShopFile);
    // The temporary file of the next write is named for this process, which runs the game.
    std::filesystem::create_directory(folder / fmt::format("{}.{}.tmp", kOptionsFile, getpid()));
    Launch();
    EXPECT_THAT(TextOf("Notice_Words"), HasSubstr("cannot read ShopInfo.json"));
    player->Click("Notice_Close");

    // Pausing saves the game, and with the temporary name taken by a directory the write of the
    // options fails while the player can still be told.
    driver->SetPaused(true);
    driver->SetPaused(false);
    EXPECT_THAT(TextOf("Notice_Words"), HasSubstr("cannot write OptionsInfo.json"));
    Launch();
    // The relaunch quits first and so tries to save again. The unreadable entry must be untouched
    // even then, with no copy beside it, as there was no content to copy.
    EXPECT_TRUE(std::filesystem::is_empty(folder / kShopFile));
    EXPECT_FALSE(std::filesystem::exists(folder / kOptionsFile));
    EXPECT_FALSE(std::filesystem::exists(folder / kShopFile + ".damaged"));
}

TEST_F(OlderGameTest, OneColourSetStaysAndACameraAtItsPointStaysSound) {
    Launch();
    // With one set of colours the next level has none of its own; the index must stay at 0 instead
    // of running past the end.
    model().colorSettings->levels.resize(1);
    player->StartRun();
    player->FightToNextLevel();
    AwaitBar();
    EXPECT_EQ(model().colorSettings->currentLevelIndex, 0);

    SceneObject& camera = older::ApplicationScript::Find()->view->camera->object();
    // The camera is put exactly on its point, so the way left to go has no length and no
    // direction. An angle worked out from it could become NaN, which would fail the comparison
    // below.
    camera.SetPosition(hero().enemy->cameraPosition->position());
    hero().cameraController->SetPoint(hero().enemy->cameraPosition);
    driver->Step();
    EXPECT_NEAR(camera.eulerAngles().x, hero().enemy->cameraPosition->eulerAngles().x, 0.1);
}

}  // namespace
