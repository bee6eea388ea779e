// What the older game can do but its shipped scene does not ask for, added to that scene as it runs.
#include "older/camera/CameraController.h"
#include "older/enemies/CoinBursts.h"
#include "older/enemies/Hands.h"
#include "older/enemies/PlanetView.h"
#include "older/hero/Hammer.h"
#include "older/hero/PlayerView.h"
#include "older/hero/TimeController.h"
#include "older/scene/SceneScripts.h"
#include "platform/audio/AudioSource.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/storage/Prefs.h"
#include "platform/time/Clock.h"
#include "play/OlderPlayTest.h"

namespace {

// Launches in the constructor, so a test starts with a live scene and can add its extra parts at
// once.
class OlderExtrasTest : public OlderPlayTest {
protected:
    OlderExtrasTest() { Launch(); }

    // Each call defines its JSON under the same name, "Extra", so a test keeps the returned object
    // instead of loading it by name later.
    static Ref<SceneObject> Template(std::string_view json) {
        Content::Define("Extra", json);
        return Content::Load<SceneObject>("Extra");
    }

    // Returns as soon as the hero has an enemy to fall to, early enough to place things in his
    // way.
    void BeginFall() {
        player->Click("Start");
        player->Await("the fall", [] { return hero().enemy != nullptr; });
    }

    // Measured from where the hero is at the moment of the call. A negative depth lies above him:
    // -8001 is 8001 higher.
    [[nodiscard]] static Vec3 BelowHero(float depth) {
        return hero().player->object().position() + Math::kDown * depth;
    }
};

TEST_F(OlderExtrasTest, TheCameraCanTurnTheSceneLightsShadowsOff) {
    const Ref<DirectionalLight> light = DirectionalLight::Main();
    ASSERT_TRUE(light);
    EXPECT_GT(light->Cast().strength, 0) << "the island casts shadows";
    Scenes::FindFirst<older::CameraController>()->OffShadows();
    EXPECT_EQ(light->Cast().strength, 0);
}

TEST_F(OlderExtrasTest, AHammerIsLeftAtItsTurnAndStrikesWithoutTheBar) {
    BeginFall();
    model().hammer = Template(R"({"name": "Hammer", "components": [
        {"type": "MeshRenderer"}, {"type": "legacy.HammerController", "_hammer": "."}]})")
                         ->Get<older::HammerController>();
    // With these limits a hammer is not due at each call: of the three calls below, the second
    // leaves the number in the scene at 1 and the third raises it to 2.
    hero().level->hammerSettings = {.minRandomHammer = 2, .MaxRandomHammer = 3};
    const Ref<SceneObject> place = SceneObject::Create("Place");
    // The place lies in the hero's path, 100 below him, so that his fall alone brings about the
    // pick-up.
    place->SetPosition(BelowHero(100));
    for (const size_t hammers : {1, 1, 2}) {
        model().CheckHammer(place);
        EXPECT_EQ(Scenes::FindAll<older::HammerController>().size(), hammers);
    }

    player->Await("the pick-up", [] { return hero().hasHammer(); });
    EXPECT_NEAR(hero().player->object().position().y, place->position().y, 8);
    player->Await("a standstill", [] { return hero().currentSpeed == 0; });
    EXPECT_FALSE(Scenes::FindFirst<older::HammerController>());

    // The ordinary trail is lent as the hammer's trail before EndHammerPick uses it. From here no
    // tap is given, yet the planet must fall for the full 200 points.
    hero().player->_hammerTrail = hero().player->_trail;
    hero().player->EndHammerPick();
    player->Await("the next planet", [] { return model().planetCount == 2; });
    EXPECT_EQ(state().score, 200);
    EXPECT_EQ(Clock::timeScale(), 1);
}

TEST_F(OlderExtrasTest, BackgroundTilesGrowBelowTheHeroAndGoFarAboveHim) {
    // A tile ends 3000 below its own position. The one put at the hero ends at 3000, and one grown
    // beneath it at 6000, which is the depth checked at the end.
    const Ref<SceneObject> tile =
        Template(R"({"name": "Tile", "children": [{"name": "Bottom", "position": [0, -3000, 0]}],
        "components": [{"type": "legacy.BackgroundSpawner", "_bottomPoint": "Bottom"}]})");
    const Ref<SceneObject> passed = Instantiate(tile, BelowHero(-8001), Quat());
    Instantiate(tile, BelowHero(0), Quat());
    player->Wait(6);

    // A Ref turns false once its object is destroyed. Two spawners then remain: the tile at the
    // hero and the one it grew.
    EXPECT_FALSE(passed);
    ASSERT_EQ(hero().backgroundSpawners.size(), 2);
    EXPECT_NEAR(hero().backgroundSpawners[1]->_bottomPoint->position().y, BelowHero(6000).y, 1);
}

TEST_F(OlderExtrasTest, ALooseCoinVanishesAsTheHeroPassesAndPaysNothing) {
    const Ref<SceneObject> coin = Instantiate(
        Template(R"({"name": "Coin", "components": [{"type": "legacy.CoinView"}]})"), BelowHero(100), Quat());
    player->Wait(1);
    // Time alone does not remove the coin; the hero has to fall past it, which StartRun makes him
    // do.
    EXPECT_TRUE(coin);
    player->StartRun();
    EXPECT_FALSE(coin);
    EXPECT_EQ(state().coins, 0);
}

TEST_F(OlderExtrasTest, ABossOutsideTheChainDiesWithItsLastLife) {
    const Ref<SceneObject> boss = Instantiate(Template(R"({"name": "Boss", "components": [
        {"type": "Animator"}, {"type": "legacy.BossView", "animator": ".", "_health": 2}]})"));
    // With a health of 2 the first blow leaves the boss active and the second switches it off. The
    // object itself is destroyed later, hence the wait below.
    for (const bool isAlive : {true, false}) {
        boss->Get<older::BossView>()->DamageEnemy();
        EXPECT_EQ(boss->activeSelf(), isAlive);
    }
    player->Wait(5.1f);
    EXPECT_FALSE(boss);
}

TEST_F(OlderExtrasTest, InGodModeEveryTapStrikesAndTheHandsDoNotCrush) {
    hero().level->godMode = true;
    ReachBoss();
    hero().enemy->StartHandsAttack();
    // Normal speed is restored and the coroutine that would change it stopped, so that three
    // seconds are time enough for the hands to do their worst.
    older::TimeController::SetTime(1);
    hero().StopTimeCoroutine();
    player->Wait(3);
    EXPECT_TRUE(state().alive);

    player->Strike(Aim::Miss);
    AwaitBar();
    // A boss starts with four lives, so 3 shows that the aimed miss counted as one strike.
    EXPECT_EQ(hero().enemy->health(), 3);
}

TEST_F(OlderExtrasTest, AnEndPointSavesTheScoreAndReloads) {
    player->StartRun();
    player->Strike(Aim::Regular);
    const int score = state().score;
    player->Await("the next planet", [] { return hero().PlayerState() == older::PController::State::Fall; });
    // The type is changed during the fall, before the hero arrives, because it is the arrival that
    // ends the level. The tutorial then appears again as a sign of the reload.
    hero().targetPoint().type = older::Point::Type::EndLevel;
    AwaitWidget("Tutorial_Ok");
    EXPECT_EQ(Prefs::GetInt("Best"), score);
    EXPECT_EQ(state().score, 0);
}

TEST_F(OlderExtrasTest, AClipCanEndTheSlowMotionAndSendTheHeroOn) {
    player->StartRun();
    player->Strike(Aim::Regular);
    player->Await("the bounce", [] { return hero().targetPoint().type == older::Point::Type::TemperalPlanet; });
    hero().SetEnabled(false);  // So that only the clip's events act.
    // Slow motion is set by hand to give FastTime something to end; with the hero's own updates
    // off, nothing else could restore the speed.
    older::TimeController::SetTime(0.01f);
    hero().player->FastTime();
    player->Wait(1.5f);
    EXPECT_EQ(Clock::timeScale(), 1);
    EXPECT_EQ(hero().currentSpeed, hero().level->follSpeed);
    EXPECT_FALSE(hero().cameraController->currentPoint);
}

TEST_F(OlderExtrasTest, TheMusicBendsAnEighthOfTheWayTowardTheSpeedOfPlay) {
    older::TimeController& time = *hero().timeController;
    time._backgroundMusic = SceneObject::Create("Music")->Add<AudioSource>();
    // From 0.925 there is 0.075 left to 1. The pitch for 0.8 goes up by an eighth of that,
    // 0.009375, to 0.934375, while full speed gives exactly 1.
    for (const auto& [speed, pitch] : {std::pair(0.2f, 0.925f), {0.5f, 0.925f}, {0.8f, 0.934375f}, {1.f, 1.f}}) {
        time.SetMusicSpeed(speed);
        EXPECT_FLOAT_EQ(time._backgroundMusic->pitch, pitch) << speed;
    }
}

}  // namespace
