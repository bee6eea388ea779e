/*
 * Checks how a context, its entities, groups and indices behave, first in small scenarios and then
 * in random runs against a plain model. Tests on the fixture start with a fresh store and an empty
 * string in which event handlers leave marks, so comparing that string shows which events came and
 * in what order. Entities are told apart by creation index as well as by address, because an
 * object is reused after its destruction under a new index. The random tests use fixed seeds, so a
 * failing step can be repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "TinyContext.h"

namespace tiny {
namespace {

struct EntityStore : testing::Test {
    // Writes "+" and "-" for the group's events.
    void Record(Group<Thing>& group) {
        group.OnEntityAdded.Add([this](Thing&) { heard += "+"; });
        group.OnEntityRemoved.Add([this](Thing&) { heard += "-"; });
    }

    template <template <class, class> class Index, class C>
    auto& AddIndex() {
        using Key = decltype(C::value);
        // The index sees components as untyped pointers, and this function finds the key inside.
        // It returns a reference, so the key lives no longer than the component it was read from.
        auto index = std::make_unique<Index<Thing, Key>>(
            [](const void* component) -> const Key& { return static_cast<const C*>(component)->value; });
        auto& result = *index;
        things.AddEntityIndex(kComponentIndex<Thing, C>, std::move(index));
        return result;
    }

    Things things;
    std::string heard;
};

TEST_F(EntityStore, MisuseIsAnErrorAndChangesNothing) {
    Thing& thing = things.Create(Health{3});
    EXPECT_THROW(thing.Add(Health{4}), EntityError);
    EXPECT_THROW((void)thing.Get<Name>(), EntityError);
    EXPECT_THROW(thing.Remove<Name>(), EntityError);
    EXPECT_EQ(thing.Get<Health>().value, 3);
    EXPECT_EQ(thing.ToString(), "Tiny entity 0 (Health)");

    thing.Destroy();
    EXPECT_THROW(thing.Replace(Health{1}), EntityError);
    EXPECT_THROW(thing.SetFlag<Red>(true), EntityError);
    EXPECT_TRUE(thing.components().empty());
}

TEST_F(EntityStore, AValueReadBeforeAReplaceStaysAsItWas) {
    Thing& thing = things.Create(Health{3}, Name{"first"});
    const auto& health = thing.Get<Health>();
    const auto& name = thing.Get<Name>();
    // It takes two replacements to show this. A store that switched between two instances would
    // put 4 in the spare one and then 5 in the one that health refers to.
    thing.Replace(Health{4});
    thing.Replace(Health{5});
    thing.Replace(Name{"second"});
    EXPECT_EQ(health.value, 3);
    EXPECT_EQ(name.value, "first");
}

TEST_F(EntityStore, ADestroyedObjectComesBackEmptyUnderANewIndex) {
    Thing& first = things.Create(Health{3}, Red{});
    first.Destroy();
    // A second Destroy does nothing. If it offered the object for reuse once more, two of the
    // Create calls below would hand out the same object, which EXPECT_NE rules out.
    first.Destroy();

    Thing& second = things.Create();
    EXPECT_EQ(&second, &first);
    EXPECT_EQ(second.creationIndex(), 1);
    EXPECT_TRUE(second.components().empty());
    EXPECT_NE(&things.Create(), &second);
    EXPECT_EQ(things.count(), 2);

    things.Reset();
    EXPECT_EQ(things.count(), 0);
    EXPECT_EQ(things.Create().creationIndex(), 0);
}

TEST_F(EntityStore, GroupsFollowTheirMatcherInInsertionOrder) {
    Thing& red = things.Create(Red{});
    Thing& named = things.Create(Health{1}, Name{"a"});
    things.Create(Health{1});
    // A new group takes in the entities that match already. Here that is entity 1 alone: 0 has no
    // Health, and 2 has neither Name nor Red.
    auto& group = things.GetGroup(With<Health>().AnyOf(With<Name>(), With<Red>()).NoneOf(With<Gone>()));
    EXPECT_EQ(&group, &things.GetGroup(With<>().NoneOf(With<Gone>()).AnyOf(With<Red, Name>()).AllOf(With<Health>())));
    EXPECT_EQ(group.GetSingleEntity(), &named);

    // Order goes by entry into the group, not by creation, so 0 comes after 1. Replacing a
    // component of a member does not move it.
    red.Add(Health{1});
    named.Replace(Health{2});
    EXPECT_EQ(CreationIndices(group), (Indices{1, 0}));
    EXPECT_THROW((void)group.GetSingleEntity(), EntityError);

    named.SetFlag<Gone>(true);
    EXPECT_EQ(CreationIndices(group), Indices{0});
    named.SetFlag<Gone>(false);
    EXPECT_EQ(CreationIndices(group), (Indices{0, 1}));

    EXPECT_THROW(things.GetGroup(With<>().NoneOf(With<Gone>())), EntityError);
}

TEST_F(EntityStore, ReplacingIsAnnouncedAndSettingASetFlagIsNot) {
    Record(things.GetGroup(With<Health, Red>()));
    Thing& thing = things.Create(Red{});
    // Replace on an entity without the component acts as an Add, hence a lone "+". The next one
    // gives an equal value and is still announced as "-+": values are not compared.
    thing.Replace(Health{1});
    EXPECT_EQ(heard, "+");
    thing.Replace(Health{1});
    EXPECT_EQ(heard, "+-+");
    thing.SetFlag<Red>(true);
    thing.Replace(Name{"not in the matcher"});
    EXPECT_EQ(heard, "+-+");
}

TEST_F(EntityStore, ADestroyedEntityLeavesOnceAndPassesThroughNoOtherGroup) {
    // Gone keeps this entity out of the group recorded below. If Destroy took components off one
    // at a time, losing Gone before Red would let the entity in for a moment, and "+-" would be
    // heard.
    Thing& thing = things.Create(Gone{}, Health{7}, Red{});
    Record(things.GetGroup(With<Red>().NoneOf(With<Gone>())));
    things.GetGroup(With<Health, Red>()).OnEntityRemoved.Add([&](Thing& leaving) {
        // While the handlers run, the entity still has its components and its object is not up for
        // reuse, so the Create below must get another one.
        heard += std::to_string(leaving.Get<Health>().value);
        EXPECT_NE(&things.Create(), &leaving);
    });
    thing.Destroy();
    EXPECT_EQ(heard, "7");
}

TEST_F(EntityStore, AGroupMayChangeWhileItIsWalked) {
    auto& group = things.GetGroup(With<Red>());
    things.Create(Red{});
    things.Create(Red{});
    Thing& third = things.Create(Red{});
    things.Create(Red{});

    Indices visited;
    // The walk starts with 0, 1, 2 and 3. At the first stop 0 and 2 leave and 4 joins. The group
    // reads 1, 3, 4 at once, but the walk goes on to 1 and 3 and ends before 4.
    for (Thing& thing : group) {
        visited.push_back(thing.creationIndex());
        thing.SetFlag<Red>(false);
        if (visited.size() == 1) {
            third.Destroy();
            things.Create(Red{});
            EXPECT_EQ(CreationIndices(group), (Indices{1, 3, 4}));
        }
    }
    EXPECT_EQ(visited, (Indices{0, 1, 3}));
    EXPECT_EQ(CreationIndices(group), Indices{4});
}

// Removal leaves gaps that are closed later, so the order of a group has to survive every mix of coming, going,
// walking and closing. A plain list of creation indices says what the group must hold after each step.
TEST_F(EntityStore, GroupsKeepInsertionOrderThroughManyComingsAndGoings) {
    auto& group = things.GetGroup(With<Health>().NoneOf(With<Gone>()));
    auto& teams = AddIndex<MultiEntityIndex, Team>();
    std::mt19937 random(7);
    std::vector<Thing*> living;
    Indices expected;
    // The team index has no condition on Gone, so these lists keep flagged entities and do not
    // change when the flag does.
    std::vector<Indices> expectedTeams(3);
    const auto leave = [](Indices& order, const Thing& thing) { std::erase(order, thing.creationIndex()); };
    const auto pick = [&]() -> Thing& { return *living[random() % living.size()]; };

    for (int step = 0; step < 3000; ++step) {
        const unsigned choice = random() % 10;
        // Creating whenever fewer than four are living also keeps pick from taking a remainder by
        // zero.
        if (living.size() < 4 || choice < 3) {
            const int team = static_cast<int>(random() % 3);
            Thing& thing = things.Create(Health{1}, Team{team});
            living.push_back(&thing);
            expected.push_back(thing.creationIndex());
            expectedTeams[team].push_back(thing.creationIndex());
        } else if (choice < 5) {
            Thing& thing = pick();
            if (group.Contains(thing)) leave(expected, thing);
            leave(expectedTeams[thing.Get<Team>().value], thing);
            std::erase(living, &thing);
            thing.Destroy();
        } else if (choice < 7) {
            // Out and back in again: the entity goes to the end.
            Thing& thing = pick();
            const bool isMember = group.Contains(thing);
            // Health is never removed in this test, so membership depends on Gone alone and this
            // line turns the flag over: members leave, the others come back.
            thing.SetFlag<Gone>(isMember);
            if (isMember) {
                leave(expected, thing);
            } else {
                expected.push_back(thing.creationIndex());
            }
        } else if (choice < 8) {
            Thing& thing = pick();
            const int team = static_cast<int>(random() % 3);
            // Even if the draw repeats the entity's present team, it moves to the end of that
            // list, because the index handles a replacement as leaving and joining.
            leave(expectedTeams[thing.Get<Team>().value], thing);
            thing.Replace(Team{team});
            expectedTeams[team].push_back(thing.creationIndex());
        } else {
            // A walk in which members leave, both ahead of the walk and behind it, and newcomers join.
            const Indices before = expected;
            Indices visited, left;
            for (Thing& thing : group) {
                visited.push_back(thing.creationIndex());
                if (random() % 3 != 0) continue;
                Thing& other = pick();
                if (!group.Contains(other)) continue;
                left.push_back(other.creationIndex());
                leave(expected, other);
                other.SetFlag<Gone>(true);
                Thing& newcomer = things.Create(Health{1}, Team{0});
                living.push_back(&newcomer);
                expected.push_back(newcomer.creationIndex());
                expectedTeams[0].push_back(newcomer.creationIndex());
            }
            // Only a member that left without having been visited may be missing. With 0, 1, 2, 3,
            // if 2 leaves at the first stop and 0 at the second, the walk gives 0, 1, 3. Newcomers
            // are not in the earlier list, so visiting one fails the comparison.
            Indices notLeftAhead;
            for (const int index : before) {
                const bool leftAhead =
                    std::ranges::find(left, index) != left.end() && std::ranges::find(visited, index) == visited.end();
                if (!leftAhead) notLeftAhead.push_back(index);
            }
            ASSERT_EQ(visited, notLeftAhead) << "step " << step;
        }
        ASSERT_EQ(CreationIndices(group), expected) << "step " << step;
        ASSERT_EQ(group.count(), std::ssize(expected));
        for (int team = 0; team < 3; ++team) {
            ASSERT_EQ(CreationIndices(teams.GetEntities(team)), expectedTeams[team]) << "step " << step;
        }
    }
}

TEST_F(EntityStore, AnUpdateInPlaceIsAnnouncedAsAReplacement) {
    auto& group = things.GetGroup(With<Health>());
    Thing& thing = things.Create(Health{1});
    // Nobody listens yet: the value changes, and that is all.
    thing.Update<Health>([](Health& health) { health.value = 2; });
    EXPECT_EQ(thing.Get<Health>().value, 2);

    // Those who begin to listen later hear every change from then on, as they would of a Replace.
    Record(group);
    Collector collector;
    collector.Watch(things.GetGroup(With<Health, Team>()), GroupEvent::Removed);
    thing.Update<Health>([](Health& health) { health.value += 1; });
    thing.Update<Health>([](Health&) {});
    EXPECT_EQ(heard, "-+-+");
    EXPECT_EQ(thing.Get<Health>().value, 3);
    EXPECT_TRUE(collector.entities().empty());

    // Team brings the entity into the watched group, so the collector now hears the removal in
    // each replacement. Two follow, yet the entity is collected once.
    thing.Add(Team{1});
    thing.Update<Health>([](Health&) {});
    thing.Replace(Health{4});
    EXPECT_EQ(heard, "-+-+-+-+");
    EXPECT_EQ(collector.entities(), std::vector<Entity*>{&thing});
}

TEST_F(EntityStore, AnUpdateRefusesWhatAReplaceRefuses) {
    auto& names = AddIndex<PrimaryEntityIndex, Name>();
    Thing& a = things.Create(Name{"a"});
    Thing& b = things.Create(Name{"b"}, Health{1});
    const auto rename = [](std::string name) { return [name](Name& value) { value.value = name; }; };

    EXPECT_THROW(a.Update<Health>([](Health&) { ADD_FAILURE() << "called without a component"; }), EntityError);
    // The function writes "a", a key the other entity holds. The index refuses it, and the
    // component must still read "b".
    EXPECT_THROW(b.Update<Name>(rename("a")), EntityError);
    EXPECT_EQ(b.Get<Name>().value, "b");
    b.Update<Name>(rename("c"));
    EXPECT_EQ(names.GetEntity("c"), &b);
    EXPECT_EQ(names.GetEntity("b"), nullptr);

    // While it is being destroyed an entity still has its components, but no longer takes changes.
    things.GetGroup(With<Health>()).OnEntityRemoved.Add([&](Thing& leaving) {
        EXPECT_THROW(leaving.Update<Health>([](Health&) { ADD_FAILURE() << "called on a destroyed entity"; }),
                     EntityError);
        heard += "-";
    });
    b.Destroy();
    EXPECT_EQ(heard, "-");
    EXPECT_THROW(b.Update<Name>(rename("d")), EntityError);
}

TEST_F(EntityStore, AChangeThatFailsHalfwayIsStillAnnounced) {
    Record(things.GetGroup(With<Health>()));
    Thing& thing = things.Create(Health{1});
    // The exception reaches the caller, but the value written before it stays. Without the
    // announcement, listeners would go on with 1 while the component holds 5.
    EXPECT_THROW(thing.Update<Health>([](Health& health) {
        health.value = 5;
        throw Error("halfway");
    }),
                 Error);
    EXPECT_EQ(thing.Get<Health>().value, 5);
    EXPECT_EQ(heard, "+-+");
}

TEST_F(EntityStore, AHandlerMayDestroyTheEntityItIsToldOf) {
    auto& first = things.GetGroup(With<Red>());
    auto& second = things.GetGroup(With<Red, Health>());
    // Health is given first, so setting Red brings the entity into both groups at once. Both must
    // count it as a member before any handler runs, and after its destruction here the second
    // group must not announce it.
    first.OnEntityAdded.Add([&](Thing& thing) {
        EXPECT_TRUE(second.Contains(thing));
        thing.Destroy();
    });
    second.OnEntityAdded.Add([&](Thing&) { heard += "added after its destruction"; });

    things.Create(Health{1}, Red{});
    EXPECT_EQ(heard, "");
    EXPECT_TRUE(first.empty());
    EXPECT_TRUE(second.empty());
}

TEST_F(EntityStore, AMultiIndexFollowsItsKey) {
    auto& teams = AddIndex<MultiEntityIndex, Team>();
    Thing& a = things.Create(Team{1});
    Thing& b = things.Create(Team{1});
    EXPECT_EQ(CreationIndices(teams.GetEntities(1)), (Indices{0, 1}));

    // Each Replace takes the member out of the list being walked, and the walk must still reach
    // the next one.
    for (Thing& member : teams.GetEntities(1)) member.Replace(Team{2});
    EXPECT_TRUE(teams.GetEntities(1).empty());
    EXPECT_EQ(CreationIndices(teams.GetEntities(2)), (Indices{0, 1}));

    a.Remove<Team>();
    b.Destroy();
    EXPECT_TRUE(teams.GetEntities(2).empty());
}

TEST_F(EntityStore, APrimaryIndexRefusesASecondHolderOfAKey) {
    auto& names = AddIndex<PrimaryEntityIndex, Name>();
    Thing& a = things.Create(Name{"a"});
    Thing& b = things.Create(Name{"b"});

    EXPECT_THROW(b.Replace(Name{"a"}), EntityError);
    EXPECT_EQ(b.Get<Name>().value, "b");
    EXPECT_EQ(names.GetEntity("b"), &b);

    a.Replace(Name{"a"});
    EXPECT_EQ(names.GetEntity("a"), &a);
    a.Destroy();
    EXPECT_EQ(names.GetEntity("a"), nullptr);

    EXPECT_EQ(&things.GetEntityIndex("Name"), &names);
    EXPECT_THROW((void)things.GetEntityIndex("Team"), EntityError);
}

TEST_F(EntityStore, ACloneKeepsWhatItsOwnContextGaveIt) {
    Things other;
    other.OnEntityCreated.Add([](Thing& thing) { thing.Add(Team{9}); });
    Thing& source = things.Create(Name{"a"}, Red{}, Team{1});

    // The handler gives the new entity Team 9 before the source's components are copied. The copy
    // passes over a component that is already there, so 9 stays and the source's 1 is not used.
    Thing& clone = other.CloneEntity(source);
    source.Destroy();
    things.Create(Name{"overwrites the source's instance"});
    EXPECT_EQ(clone.Get<Name>().value, "a");
    EXPECT_TRUE(clone.Has<Red>());
    EXPECT_EQ(clone.Get<Team>().value, 9);
}

// Integer keys live in an open table. A few keys drawn at random keep a small table nearly full, so they collide and
// wrap around its end, which is where moving entries back on an erase can go wrong; a plain map says what the table
// must hold after each step.
TEST(FlatIntegerTable, AgreesWithAMapThroughAddsAndErases) {
    for (const std::size_t count : {8, 11, 20, 47}) {
        std::mt19937 random(static_cast<unsigned>(count));
        std::vector<int> keys(count);
        for (int& key : keys) key = static_cast<int>(random());
        FlatIntegerTable<int, int> table;
        std::unordered_map<int, int> expected;
        for (int step = 0; step < 20000; ++step) {
            const int key = keys[random() % count];
            // One step in three erases, often a key that is absent, which must do nothing. In the
            // long run about two thirds of the keys are present, some 13 of 20.
            if (random() % 3 == 0) {
                table.Erase(key);
                expected.erase(key);
            } else {
                table.FindOrAdd(key) = step;
                expected[key] = step;
            }
            // Looks up every key, not just the changed one, because an erase that moves a wrong
            // entry loses some other key.
            for (const int k : keys) {
                const int* found = table.Find(k);
                const auto want = expected.find(k);
                ASSERT_EQ(found != nullptr, want != expected.end()) << "key " << k << " of " << count;
                if (found) {
                    ASSERT_EQ(*found, want->second) << "key " << k << " of " << count;
                }
            }
        }
    }
}

}  // namespace
}  // namespace tiny
