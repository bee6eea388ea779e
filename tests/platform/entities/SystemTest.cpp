/*
 * Tests the two ways in which systems are run: reactive systems, which gather changed entities
 * between runs and get them as one batch, and features, which pass each step on to the systems
 * nested in them. Probe records the batches it receives, and Marker writes its steps to a shared
 * string, so order can be compared directly. Much of the rest concerns lifetimes: a gathered
 * entity must stay out of reuse until its batch has been handled or dropped.
 */
#include "platform/entities/System.h"

#include <gtest/gtest.h>

#include <functional>

#include "TinyContext.h"
#include "platform/core/Log.h"
#include "support/EngineTest.h"

namespace tiny {
namespace {

struct Probe : ReactiveSystem<Thing> {
    Probe(Things& things, std::initializer_list<CollectorTrigger<Thing>> triggers) : ReactiveSystem(things, triggers) {}

    bool Filter(const Thing& thing) const override { return filter(thing); }
    void Execute(Batch<Thing> batch) override {
        _seen = CreationIndices(batch);
        for (Thing& thing : batch) act(thing);
    }

    // The entities of one run.
    Indices Run() {
        // Cleared first, so that a run which does not get as far as Execute(Batch) returns an
        // empty list and not the previous one.
        _seen.clear();
        // The overload that takes a batch hides the base's Execute without arguments, so the call
        // has to name the base. That one hands the batch back to the overload above.
        ReactiveSystem::Execute();
        return _seen;
    }

    std::function<bool(const Thing&)> filter = [](const Thing&) { return true; };
    std::function<void(Thing&)> act = [](Thing&) {};

private:
    Indices _seen;
};

TEST(ReactiveSystems, GetEachEntityOnceInTheOrderOfItsFirstChange) {
    Things things;
    Thing& earlier = things.Create(Health{1}, Red{});
    Thing& untouched = things.Create(Health{1});
    Probe probe(things, {With<Health>(), With<Red>().Removed()});
    probe.filter = [](const Thing& thing) { return !thing.Has<Gone>(); };

    // Entity 2 is gathered first and 0 second, and the Replace of 2 neither repeats nor moves it.
    // Entity 1 only leaves the Health group, which is not a trigger here, and 3 is gathered but
    // fails the filter. That leaves 2, 0.
    Thing& later = things.Create(Health{1});
    earlier.SetFlag<Red>(false);
    later.Replace(Health{2});
    untouched.Remove<Health>();
    things.Create(Health{1}, Gone{});
    EXPECT_EQ(probe.Run(), (Indices{2, 0}));
    EXPECT_EQ(probe.Run(), Indices{});
}

TEST(ReactiveSystems, SeeTheirOwnChangesInTheNextRun) {
    Things things;
    Probe probe(things, {With<Health>()});
    probe.act = [](Thing& thing) { thing.Replace(Health{thing.Get<Health>().value + 1}); };
    Thing& thing = things.Create(Health{0});
    // The Replace in act triggers the probe again, but for the next batch: the first run makes 0
    // into 1, the second makes 1 into 2.
    probe.Run();
    probe.Run();
    EXPECT_EQ(thing.Get<Health>().value, 2);
}

TEST(ReactiveSystems, KeepADestroyedEntityFromReuseUntilTheyHaveRun) {
    Things things;
    Probe probe(things, {With<Health>()});
    Thing& thing = things.Create(Health{1});
    thing.Destroy();
    EXPECT_NE(&things.Create(), &thing);

    probe.act = [&](Thing&) { EXPECT_NE(&things.Create(), &thing); };
    EXPECT_EQ(probe.Run(), Indices{0});
    EXPECT_EQ(&things.Create(), &thing);
}

TEST(ReactiveSystems, DropTheirBatchWhenTheyThrow) {
    for (const bool inFilter : {true, false}) {
        Things things;
        Probe probe(things, {With<Health>()});
        probe.filter = [&](const Thing&) { return inFilter ? throw Error("filter") : true; };
        probe.act = [](Thing&) { throw Error("execute"); };
        Thing& thing = things.Create(Health{1});
        thing.Destroy();

        EXPECT_THROW(probe.Run(), Error);
        // The failed run must have let go of its batch. Otherwise the same entity would throw
        // again here, and its object would not be free for the Create below.
        EXPECT_EQ(probe.Run(), Indices{});
        EXPECT_EQ(&things.Create(), &thing);
    }
}

TEST(ReactiveSystems, MayEndBeforeOrAfterTheirContext) {
    auto things = std::make_unique<Things>();
    Thing* held = nullptr;
    {
        Probe shortLived(*things, {With<Health>()});
        held = &things->Create(Health{1});
        held->Destroy();
    }
    Probe longLived(*things, {With<Health>()});
    EXPECT_EQ(&things->Create(Health{1}), held);
    // The probe still has an entity gathered when its context goes, and its own destructor runs
    // only after that, at the end of the test.
    things.reset();
}

struct Marker : System {
    Marker(std::string& trace, std::string name) : trace(trace), name(std::move(name)) {}
    void Initialize() override { trace += " i" + name; }
    void Execute() override { trace += " e" + name; }
    void Cleanup() override { trace += " c" + name; }
    void TearDown() override { trace += " t" + name; }
    std::string& trace;
    std::string name;
};

TEST(Features, RunEachStepOnNestedSystemsInOrder) {
    std::string trace;
    Feature root;
    // Add returns the system it made, so the marker goes into the inner feature. That feature was
    // added first, which puts 1 before 2 in each step, TearDown included.
    root.Add<Feature>("inner").Add<Marker>(trace, "1");
    root.Add<Marker>(trace, "2");

    root.Initialize();
    root.Execute();
    root.Cleanup();
    root.TearDown();
    EXPECT_EQ(trace, " i1 i2 e1 e2 c1 c2 t1 t2");
}

struct Faulty : System {
    void Execute() override { throw Error("cannot execute"); }
    void Cleanup() override { throw Error("cannot clean up"); }
    void TearDown() override { throw Error("cannot tear down"); }
};

// Destroys what is flagged, as the last systems of a pass do with its commands.
struct Destroyer : System {
    explicit Destroyer(Things& things) : flagged(things.GetGroup(With<Gone>())) {}
    void Execute() override {
        // Each Destroy takes the entity out of the group being walked, which a group allows.
        for (Thing& thing : flagged) thing.Destroy();
    }
    Group<Thing>& flagged;
};

using FeaturesWithAFaultySystem = EngineTest;

TEST_F(FeaturesWithAFaultySystem, NameItAndStillRunTheRestOfEachStep) {
    Things things;
    things.Create(Gone{});
    std::string trace;
    Feature root("Systems");
    Feature& commands = root.Add<Feature>("CommandSystems");
    commands.Add<Faulty>();
    commands.Add<Marker>(trace, "1");
    root.Add<Feature>("DestroySystems").Add<Destroyer>(things);
    root.Add<Marker>(trace, "2");

    // The count is compared with its value before the run, since it need not start at zero. The
    // faulty system adds one error in each of three steps.
    const int errorsBefore = Log::errorCount();
    root.Execute();
    root.Cleanup();
    root.TearDown();
    EXPECT_EQ(trace, " e1 e2 c1 c2 t1 t2");
    EXPECT_EQ(things.count(), 0);
    EXPECT_EQ(Log::errorCount(), errorsBefore + 3);
    const std::string name = " [tiny::(anonymous namespace)::Faulty]";
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("error: cannot execute" + name, "error: cannot clean up" + name,
                                                   "error: cannot tear down" + name));
}

}  // namespace
}  // namespace tiny
