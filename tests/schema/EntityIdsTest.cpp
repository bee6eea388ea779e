/*
 * Covers entity ids and what relies on them: lookups, parent references, destruction that spreads
 * to bound entities, and links between scene objects and entities. A context reuses the object of
 * a destroyed entity, so a matching address does not prove that it is still the same entity; the
 * id does. The fixture connects its contexts to the id and destruction handlers before a test
 * makes its entities, and the handlers then act within the calls themselves, with no pass to run.
 */
#include "schema/EntityIds.h"

#include <gtest/gtest.h>

#include "platform/entities/EntityLink.h"
#include "platform/scene/SceneObject.h"
#include "schema/ContextsKey.h"
#include "support/EngineTest.h"

namespace {

using namespace DestroyWithExtensions;

struct EntityIds : EngineTest {
    EntityIds() {
        // Has to come before any entity is made, since it is what gives new entities their ids.
        EntId::SubscribeId(contexts);
        contexts.gameState.SetDestroyWith_Counter(0);
        // Emitters are Game entities for both subscriptions, so one group of those already flagged
        // serves Game and Trig subscribers alike.
        auto& flaggedEmitters =
            game.GetGroup(GameMatcher::AllOf(GameMatcher::Destroy(), GameMatcher::DestroyWith_Emit()));
        SubscribeDestroyWith(contexts, game, flaggedEmitters);
        SubscribeDestroyWith(contexts, contexts.trig, flaggedEmitters);
    }

    Contexts contexts{ContextsKey{}};
    GameContext& game = contexts.game;
};

TEST_F(EntityIds, CountPerContextAndNeverNameALaterEntity) {
    GameEntity& first = game.CreateEntity();
    CmdEntity& command = contexts.cmd.CreateEntity();
    EXPECT_EQ(game.GetEntityWithId(0), &first);
    EXPECT_EQ(contexts.cmd.GetEntityWithId(0), &command);
    EXPECT_EQ(command.id().Context, &contexts.cmd);
    EXPECT_TRUE(EntId::IsValid(&first, 0));

    GameEntity& child = game.CreateEntity();
    child.AddTr_ParentGameEntId(0);
    EXPECT_EQ(child.GetParentEnt(contexts), &first);

    first.Destroy();
    EXPECT_FALSE(EntId::IsValid(&first, 0));
    // The rest depends on this reuse: same address, but the new entity has id 2, after 0 and the
    // child's 1.
    ASSERT_EQ(&game.CreateEntity(), &first);
    EXPECT_FALSE(EntId::IsValid(&first, 0));
    EXPECT_FALSE(EntId::IsValid(nullptr, 0));
    // The child still stores parent id 0, which no entity has any more, so it gets null and not
    // the newcomer at the old address.
    EXPECT_EQ(child.GetParentEnt(contexts), nullptr);
    EXPECT_EQ(game.GetEntityWithId(2), &first);
}

TEST_F(EntityIds, DestructionFlowsDownAChainAndIntoTriggersAtOnce) {
    GameEntity& top = game.CreateEntity();
    GameEntity& middle = game.CreateEntity();
    GameEntity& bottom = game.CreateEntity();
    GameEntity& sibling = game.CreateEntity();
    TrigEntity& timer = contexts.trig.CreateEntity();
    // The result is the emitter's number. Both subscribers of top get 1; middle becomes an emitter
    // of its own and gets 2.
    EXPECT_EQ(DestroyWith(middle, contexts, top), 1);
    EXPECT_EQ(DestroyWith(sibling, contexts, top), 1);
    EXPECT_EQ(DestroyWith(bottom, contexts, middle), 2);
    DestroyWith(timer, contexts, bottom);

    // Destruction runs from emitter to subscriber, never back up.
    sibling.isDestroy(true);
    EXPECT_FALSE(top.isDestroy());
    top.isDestroy(true);
    EXPECT_TRUE(middle.isDestroy() && bottom.isDestroy() && timer.isDestroy());
}

TEST_F(EntityIds, OnlyTheLatestBindingCountsAndAFlaggedEmitterActsAtOnce) {
    GameEntity& first = game.CreateEntity();
    GameEntity& second = game.CreateEntity();
    GameEntity& subscriber = game.CreateEntity();
    DestroyWith(subscriber, contexts, first);
    // Replaces the binding to first, so flagging first no longer reaches the subscriber.
    DestroyWith(subscriber, contexts, second);
    first.isDestroy(true);
    EXPECT_FALSE(subscriber.isDestroy());

    DestroyWith(subscriber, contexts, first);
    EXPECT_TRUE(subscriber.isDestroy());
}

TEST_F(EntityIds, AnObjectYieldsTheIdThatItsBehaviourCarries) {
    struct Carrier : Behaviour, IGetEntId {
        int EntId() const override { return id; }
        void EntId(int value) override { id = value; }
        int id = 12;
    };
    Ref<SceneObject> object = Spawn(R"({"name": "Thing"})");
    int id = 0;
    EXPECT_FALSE(EcsEngineHelpers::GetEntity(*object, id));
    // A failed lookup overwrites the 0 with -1, so 0, a valid id, is not left behind.
    EXPECT_EQ(id, -1);
    object->Add<Carrier>();
    EXPECT_TRUE(EcsEngineHelpers::GetEntity(*object, id));
    EXPECT_EQ(id, 12);
}

TEST_F(EntityIds, ALinkNeverYieldsTheEntityThatReusesAnObject) {
    Ref<SceneObject> view = Spawn(R"({"name": "Thing"})");
    GameEntity& entity = game.CreateEntity();
    LinkEntity(*view, entity);
    EXPECT_EQ(FindLinkedEntity<GameEntity>(*view), &entity);
    EXPECT_EQ(FindLinkedEntity<CmdEntity>(*view), nullptr);
    // An object with a live link refuses a second one.
    EXPECT_THROW(LinkEntity(*view, game.CreateEntity()), EntityError);

    entity.Destroy();
    ASSERT_EQ(&game.CreateEntity(), &entity);
    EXPECT_EQ(FindLinkedEntity(*view), nullptr);

    // A link whose entity is gone does not stand in the way of a new one.
    LinkEntity(*view, entity);
    UnlinkEntity(*view);
    EXPECT_EQ(FindLinkedEntity(*view), nullptr);
}

}  // namespace
