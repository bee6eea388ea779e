/*
 * Follows a component change from the moment it is made to the listeners that hear of it. A change
 * is merely noted at first; events.Execute() then runs the event systems in a fixed order, and
 * they call the listeners with the value held at that time. The tests register recording listeners
 * on entities, make changes, run one or more passes and compare the counts. Many of them let a
 * listener interfere in the middle of a pass, by changing entities, listener lists or the lifetime
 * of another listener, because that is where the rules on order and ownership matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string_view>
#include <vector>

#include "schema/Contexts.h"
#include "schema/ContextsKey.h"

namespace {

// A listener for the event that Tag describes, which supplies the adapter to implement and the
// entity and component types. It copies the component, so a test can still read the announced
// value after the original has changed or gone.
template <class Tag>
struct Ear : Object, Tag::Adapter {
    void OnEvent(typename Tag::Entity& entity, const typename Tag::Component& component) override {
        ++calls;
        lastEntity = &entity;
        last = component;
        // The reaction comes last, so the record of this call is complete before the reaction
        // changes or destroys anything.
        react();
    }

    int calls = 0;
    const Entity* lastEntity = nullptr;
    typename Tag::Component last{};
    std::function<void()> react = [] {};
};

struct ChangeEvents : testing::Test {
    // Makes a new Game entity with one registration. The entity gets a pointer to the ear, which
    // stays the property of the test.
    template <class Tag>
    GameEntity& EntityWith(Ear<Tag>& ear) {
        GameEntity& entity = game.CreateEntity();
        entity.AddListener<Tag>(&ear);
        return entity;
    }

    // Must stay the first member: game refers into it and events is built from it, and members are
    // constructed in the order of declaration and destroyed in reverse.
    Contexts contexts{ContextsKey{}};
    GameContext& game = contexts.game;
    AllEventSystems events{contexts};
};

TEST_F(ChangeEvents, RunByPriorityThenNameThenDeclaration) {
    // Positions count from one, so the lookup below subtracts one.
    const std::pair<int, const char*> positions[] = {
        {1, "AnyCreateViewFlag"},
        {2, "AnyGameContinue_Begin"},
        {12, "AchieveCoins"},
        {13, "GameCoins"},
        {17, "Dead"},
        {18, "DeadRemoved"},
        {19, "Dead_Type"},
        {33, "AnyGame_Active"},
        {34, "PreAnyGameLose_Begin"},
        {79, "Score"},
        {80, "AnyScore"},
        {101, "Visible"},
        {102, "AnyGameRestart_End"},
        {108, "CmdAnyAudio_Ui_StopSoundId"},
    };
    // Stops the test on a wrong size, since the lookups below index up to 107 without a check.
    ASSERT_EQ(events.systems().size(), 108u);
    for (const auto& [position, name] : positions) {
        EXPECT_EQ(dynamic_cast<ChangeEventSystem&>(*events.systems()[position - 1]).name(),
                  name + std::string("EventSystem"));
    }
}

// The per-context groups hold the same systems, split by context and each in the order of the whole.
TEST_F(ChangeEvents, GroupByContextInTheOrderOfTheWhole) {
    auto names = [](const Feature& feature) {
        std::vector<std::string_view> result;
        for (const auto& system : feature.systems()) result.push_back(dynamic_cast<ChangeEventSystem&>(*system).name());
        return result;
    };
    const std::vector<std::string_view> all = names(events);
    const EventSystems groups{contexts};
    // The sizes add up to the whole: 1 + 31 + 49 + 19 + 4 + 3 + 1 = 108.
    const std::pair<std::string_view, std::size_t> expected[] = {
        {"AchieveEventSystems", 1},    {"CmdEventSystems", 31}, {"GameEventSystems", 49},
        {"GameStateEventSystems", 19}, {"PreEventSystems", 4},  {"SettingsEventSystems", 3},
        {"TrigEventSystems", 1},
    };
    ASSERT_EQ(groups.systems().size(), std::size(expected));
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto& group = dynamic_cast<const Feature&>(*groups.systems()[i]);
        EXPECT_EQ(group.name(), expected[i].first);
        const std::vector<std::string_view> own = names(group);
        EXPECT_EQ(own.size(), expected[i].second) << group.name();
        // A subsequence of the whole: every system comes later in it than the one before.
        auto from = all.begin();
        for (std::string_view name : own) {
            // The search resumes at the last match, not behind it, so a name repeated within a
            // group would be found again; the insertion into seen is what catches that.
            from = std::find(from, all.end(), name);
            ASSERT_NE(from, all.end()) << name << " out of order in " << group.name();
            EXPECT_TRUE(seen.insert(name).second) << name << " in two groups";
        }
    }
    // Every name seen is in the whole list and was counted once, so equal sizes mean that no
    // system was left out of the groups.
    EXPECT_EQ(seen.size(), all.size());
}

TEST_F(ChangeEvents, ComeLateAndOnceWithTheLastValue) {
    Ear<ScoreEvent> self;
    Ear<AnyScoreEvent> any;
    GameEntity& player = EntityWith(self);
    EntityWith(any);
    EntityWith(any);

    // This entity has no listener of its own, so its change reaches the two any ears'
    // registrations but not self.
    game.CreateEntity().AddScore(9);
    // Three changes to one entity before the pass become one announcement, with the value 3.
    for (int score : {1, 2, 3}) player.ReplaceScore(score);
    EXPECT_EQ(self.calls, 0);
    events.Execute();
    // The first pass used up the noted changes, so this one calls nobody.
    events.Execute();
    EXPECT_EQ(self.calls, 1);
    EXPECT_EQ(self.last.Value, 3);
    EXPECT_EQ(any.calls, 4) << "two changed entities, two registrations";
    // The player changed after the other entity and is therefore announced after it.
    EXPECT_EQ(any.lastEntity, &player);
}

// Also where the value stays the same, as for a Replace. A component of two contexts has the update in both.
TEST_F(ChangeEvents, FollowAnUpdateInPlace) {
    Ear<HpEvent> hp;
    Ear<AchieveCoinsEvent> coins;
    GameEntity& enemy = EntityWith(hp);
    enemy.AddHp(3);
    AchieveEntity& achievement = contexts.achieve.CreateEntity();
    achievement.AddAchieveCoinsListener(&coins);
    achievement.AddCoins(1);
    events.Execute();

    enemy.UpdateHp([](HpComponent& value) { value.Value -= 1; });
    // An update that touches nothing still counts as a change, which gives coins its second call
    // after the one for AddCoins.
    achievement.UpdateCoins([](CoinsComponent&) {});
    events.Execute();
    EXPECT_EQ(hp.calls, 2);
    EXPECT_EQ(hp.last.Value, 2);
    EXPECT_EQ(coins.calls, 2);
}

TEST_F(ChangeEvents, CarryEveryFieldInOrder) {
    Ear<Trigger_TimerEvent> ear;
    TrigEntity& timer = contexts.trig.CreateEntity();
    timer.AddTrigger_TimerListener(&ear);
    timer.AddTrigger_Timer(5, 2);
    events.Execute();
    EXPECT_EQ(ear.last.Value_Total, 5);
    EXPECT_EQ(ear.last.Value_Passed, 2);
}

TEST_F(ChangeEvents, TellOnlyOfTheStateThatAFlagEndsIn) {
    Ear<DeadEvent> died;
    Ear<DeadRemovedEvent> revived;
    GameEntity& hero = EntityWith(died);
    hero.AddDeadRemovedListener(&revived);
    // Sets the flag to each state in turn, runs one pass and returns the calls of that pass alone.
    // The hero keeps its last state from one use to the next.
    const auto pass = [&](std::initializer_list<bool> states) {
        died.calls = revived.calls = 0;
        for (bool state : states) hero.isDead(state);
        events.Execute();
        return std::pair(died.calls, revived.calls);
    };
    // The flag goes on and off again before the pass: nobody hears of the death, but the removal
    // is announced because the flag ends unset.
    EXPECT_EQ(pass({true, false}), std::pair(0, 1));
    EXPECT_EQ(pass({true, false, true}), std::pair(1, 0));
    hero.Destroy();
    // With no states to set, this just runs the pass after the destruction, which took the
    // listeners along with the flag.
    EXPECT_EQ(pass({}), std::pair(0, 0));
}

TEST_F(ChangeEvents, AListenersChangeIsHeardInThisPassOnlyByLaterEvents) {
    Ear<DeadEvent> earlier;
    Ear<HpEvent> cause;
    Ear<ScoreEvent> later;
    GameEntity& entity = EntityWith(cause);
    entity.AddDeadListener(&earlier);
    entity.AddScoreListener(&later);
    // Runs while Hp is being announced. The Dead system has had its turn by then and the Score
    // system has not, so the score is heard in this pass and the death in the next.
    cause.react = [&] {
        entity.isDead(true);
        entity.AddScore(1);
    };
    entity.AddHp(0);
    events.Execute();
    EXPECT_EQ(std::pair(earlier.calls, later.calls), std::pair(0, 1));
    events.Execute();
    EXPECT_EQ(earlier.calls, 1);
}

TEST_F(ChangeEvents, ARemovalTakesOneRegistrationAndTheListGoesWithTheLast) {
    Ear<HpEvent> ear, stranger;
    GameEntity& entity = EntityWith(ear);
    // The same ear is now registered twice, as EntityWith has already added it once.
    entity.AddHpListener(&ear);
    // Removing a listener that was never registered changes nothing and does not throw.
    entity.RemoveHpListener(&stranger);
    entity.RemoveHpListener(&ear);
    EXPECT_EQ(entity.hpListener().value->size(), 1u);
    // Takes the last registration but keeps the empty list on the entity.
    entity.RemoveHpListener(&ear, /*removeComponentWhenEmpty=*/false);
    EXPECT_TRUE(entity.hasHpListener());
    // The ear is no longer in the list, yet the call still drops the component because the list is
    // empty. After that there is no list to remove from, and the same request throws.
    entity.RemoveListener<HpEvent>(&ear);
    EXPECT_FALSE(entity.hasHpListener());
    EXPECT_THROW(entity.RemoveHpListener(&ear), EntityError);
}

TEST_F(ChangeEvents, OneAnnouncementKeepsItsListenersAndItsValue) {
    Ear<HpEvent> first, removed, added;
    GameEntity& entity = EntityWith(first);
    entity.AddHpListener(&removed);
    // Two replacements are needed: the first retires the instance that holds 1, and the second
    // takes it up again and overwrites it. The listener still to come must hear 1 all the same,
    // although it has just been removed from the list.
    first.react = [&] {
        entity.RemoveHpListener(&removed);
        entity.AddHpListener(&added);
        entity.ReplaceHp(2);
        entity.ReplaceHp(3);  // This one reuses the instance that held the announced value.
    };
    entity.AddHp(1);
    events.Execute();
    EXPECT_EQ(removed.last.Value, 1);
    EXPECT_EQ(added.calls, 0);
}

TEST_F(ChangeEvents, ADestroyedListenerIsSkipped) {
    Ear<HpEvent> first, last;
    // Held by a unique_ptr so that the first listener can destroy it during the pass, while it is
    // still registered and next in line.
    auto doomed = std::make_unique<Ear<HpEvent>>();
    doomed->react = [] { ADD_FAILURE() << "called after its destruction"; };
    first.react = [&] { doomed.reset(); };
    GameEntity& entity = EntityWith(first);
    entity.AddHpListener(doomed.get());
    entity.AddHpListener(&last);
    entity.AddHp(1);
    events.Execute();
    EXPECT_EQ(last.calls, 1);
}

TEST_F(ChangeEvents, AnEntityUndoneBeforeItsTurnIsSkipped) {
    const std::function<void(GameEntity&)> undoings[] = {
        [](GameEntity& entity) { entity.RemoveHp(); },
        [](GameEntity& entity) { entity.RemoveHpListener(); },
        [](GameEntity& entity) { entity.Destroy(); },
    };
    for (const auto& undo : undoings) {
        Ear<HpEvent> first, second, third;
        GameEntity* entities[] = {&EntityWith(first), &EntityWith(second), &EntityWith(third)};
        for (GameEntity* entity : entities) entity->AddHp(1);
        // The first entity's listener undoes the second while the second's change is already
        // waiting. The third must still be served, so the pass has to skip one entry without
        // stopping.
        first.react = [&] { undo(*entities[1]); };
        events.Execute();
        EXPECT_EQ(std::pair(second.calls, third.calls), std::pair(0, 1));
    }
}

TEST_F(ChangeEvents, AListenerEntityDestroyedBeforeItsTurnIsSkippedAndANewOneWaits) {
    Ear<AnyScoreEvent> first, second, third, newcomer;
    EntityWith(first);
    GameEntity& doomed = EntityWith(second);
    EntityWith(third);
    // Both changes hit the set of listening entities while a score is being announced: one that
    // has not been called yet disappears, and one that was not there at the start joins.
    first.react = [&] {
        doomed.Destroy();
        EntityWith(newcomer);
    };
    game.CreateEntity().AddScore(1);
    events.Execute();
    EXPECT_EQ(second.calls + newcomer.calls, 0);
    EXPECT_EQ(third.calls, 1);
}

}  // namespace
