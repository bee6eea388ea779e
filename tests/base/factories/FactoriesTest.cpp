/*
 * Drives the services that make entities and checks what they leave in the game, pre, cmd and
 * trigger contexts. Many effects are read straight after the call, because they must hold before
 * the next system pass; Step is called where the systems have to turn requests into commands or
 * clear away what is flagged for destruction.
 */
#include "base/factories/GameEnt.h"
#include "platform/entities/EntityLink.h"
#include "support/GameTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Factories : public GameTest {
protected:
    Factories() { Boot(); }

    static GameEntity& Create(const std::string& protoName) {
        return registry().GameEnt->Create(contexts(), protoName, game(), /*addView=*/false);
    }
};

TEST_F(Factories, ACommandChangesTheFlowAtOnceAndLivesForOnePass) {
    ICmdEntService& commands = *registry().CmdEnt;
    state().ReplaceGame_Active(true);
    // Begin changes the state itself, so destroying its command at once, before a system can see
    // it, leaves the result in place.
    commands.GameLose_Begin(contexts()).Destroy();
    EXPECT_FALSE(state().game_Active().Value);
    EXPECT_EQ(state().game_ResultPrev().Value, Game_Result::Lose);
    EXPECT_TRUE(state().isGameLose_Running());
    commands.GameLose_End(contexts()).Destroy();
    EXPECT_FALSE(state().isGameLose_Running());

    CmdEntity& hit = commands.Hit_Perfect(contexts(), 0.25f, 7, 8);
    EXPECT_TRUE(hit.isHit_Perfect());
    EXPECT_EQ(hit.hit_Value().ValueNormalized, 0.25f);
    EXPECT_EQ(hit.hit_GiverTaker().Id_GameEnt_Giver, 7);
    EXPECT_EQ(hit.hit_GiverTaker().Id_GameEnt_Taker, 8);
    hit.Destroy();

    const int id = commands.Mouse_DragEnd(contexts()).id().Value;
    Step();
    EXPECT_EQ(contexts().cmd.GetEntityWithId(id), nullptr);
}

TEST_F(Factories, SoundRequestsBecomeCommandsInOrder) {
    std::vector<std::string> sounds;
    const Object listener;
    contexts().cmd.GetGroup(CmdMatcher::Audio_Ui_PlaySoundId()).OnEntityAdded.Add(&listener, [&](CmdEntity& command) {
        sounds.push_back(command.audio_Ui_PlaySoundId().SoundId);
    });
    registry().PreEnt->Audio_Ui_PlaySoundId(contexts(), SoundIds::Hit_Miss);
    registry().PreEnt->Audio_Ui_PlaySoundId(contexts(), SoundIds::Level_Lose);
    registry().CmdEnt->NoMoneyEvnt(contexts(), 5);
    Step(2);
    // "Shop_NoMoney" comes first though it was asked for last: NoMoneyEvnt starts out as a
    // command, while the other two wait in the pre context until a pass turns them into commands.
    EXPECT_THAT(sounds, ElementsAre("Shop_NoMoney", "Hit_Miss", "Level_Lose"));
    EXPECT_TRUE(contexts().pre.GetGroup(PreMatcher::Audio_Ui_PlaySoundId()).empty());
}

TEST_F(Factories, TriggersDieWithTheirEntityAndAChargeTimerWithItsSuccessor) {
    GameEntity& owner = Create(EntIds::Empty);
    const TrigEntity& first = registry().TrigEnt->RecreateChargeTimer(contexts(), owner, 3, 1);
    const TrigEntity& second = registry().TrigEnt->RecreateChargeTimer(contexts(), owner, 4, 2);
    EXPECT_TRUE(first.isDestroy());
    EXPECT_FALSE(second.isDestroy());
    EXPECT_EQ(second.trigger_Timer().Value_Total, 4);

    // The flag reaches the trigger within this call, with no Step between. A trigger made for an
    // owner that is already flagged starts out flagged too.
    owner.isDestroy(true);
    EXPECT_TRUE(second.isDestroy());
    EXPECT_TRUE(registry().TrigEnt->Lifetime(contexts(), 2, owner).isDestroy());
}

TEST_F(Factories, EnemiesTakeTheirFiguresFromTheTuningAndTheLevel) {
    staticPlayer().ReplaceLevel_CurI(1);
    state().ReplaceMegaBoss_DeadCount(0);
    // One tuning value feeds both the boss and the mega boss, so each of them must show 4.5. The
    // powers are those for level 1, and a dead count of 0 leaves the mega boss at 12.
    config()._enemy_Boss_Hp = 4.5f;
    const std::tuple<const char*, const char*, float, float> enemies[] = {
        {EntIds::Enemy001, "Fall", 0.5f, 12},
        {EntIds::Enemy_Boss001, "Fall", 4.5f, 18},
        {EntIds::Enemy_MegaBoss001, "Stand", 4.5f, 12},
        {EntIds::Enemy_Chest001, "Stand", 3, 0}};
    for (const auto& [protoName, mode, hp, power] : enemies) {
        SCOPED_TRACE(protoName);
        const GameEntity& enemy = Create(protoName);
        EXPECT_EQ(enemy.fightMode().Value, mode);
        EXPECT_EQ(enemy.hp().Value, hp);
        EXPECT_EQ(enemy.power().Value, power);
    }
    EXPECT_EQ(Create(EntIds::Enemy_Boss001).bossHands_StepTotal().Value, 7);
}

TEST_F(Factories, TheNewestHeroIsTheCurrentOneAndEffectsEndWithTheSession) {
    Create(EntIds::Player);
    const GameEntity& second = Create(EntIds::Player);
    Create(EntIds::Player_Bot);
    // The bot made after the second hero does not take its place.
    EXPECT_EQ(registry().Helper->GetCurPlayerEnt(contexts()), &second);

    GameEntity& session = registry().GameEnt->GameSession(contexts());
    const GameEntity& effect = Create(EntIds::Round_WinFx);
    session.isDestroy(true);
    EXPECT_TRUE(effect.isDestroy());
}

TEST_F(Factories, UnknownNamesMakeNothing) {
    const int count = game().count();
    EXPECT_THROW(Create("enemy001"), NotImplementedError);

    Ref<SceneObject> instance = SceneObject::Create("Stale");
    EXPECT_TRUE(GameEnt::CreateEntsFromResId(contexts(), "Nope", instance, nullptr).empty());
    // The call takes the reference itself and clears it on failure, so the caller is not left with
    // the earlier object.
    EXPECT_FALSE(instance);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Res = null: \"Nope\"")));
    EXPECT_EQ(game().count(), count);
}

TEST_F(Factories, ALoadedSceneCreatesItsEntitiesAndNestedOnesDieWithThoseAbove) {
    // A, B and C make the 3 entities: B counts although it is inactive and sits below X, which has
    // no entity. Unlisted has no CreateEntList above it, so nothing is created for it.
    const Ref<Scene> scene = LoadScene("Nest", R"({"objects": [
        {"name": "A", "components": [{"type": "CreateEntList"}, {"type": "CreateEntProto", "_proto": "Empty"}], "children": [
            {"name": "X", "children": [
                {"name": "B", "active": false, "components": [{"type": "CreateEntProto", "_proto": "Empty"}], "children": [
                    {"name": "C", "components": [{"type": "CreateEntProto", "_proto": "Empty"}]}]}]}]},
        {"name": "Unlisted", "components": [{"type": "CreateEntProto", "_proto": "Empty"}]}]})");
    const auto entityAt = [&](const char* path) {
        return FindLinkedEntity<GameEntity>(*scene->roots[0]->FindChild(path));
    };
    EXPECT_EQ(game().GetEntitiesWithScene_Child("Nest").count(), 3);

    entityAt("X/B")->isDestroy(true);
    EXPECT_TRUE(entityAt("X/B/C")->isDestroy());
    EXPECT_FALSE(entityAt("")->isDestroy());
    // Up to here destruction has only set flags; the pass then removes B's scene object.
    Step();
    EXPECT_FALSE(scene->roots[0]->FindChild("X/B"));
}

}  // namespace
