/*
 * Defines content as JSON, in memory or in a temporary folder, and checks what the loader makes of
 * it: names, references, copies, bundles, prefetching and error messages. The fixture registers a
 * few small classes, among them Wired, whose fields cover the kinds of value that content can
 * hold. Tests then spawn objects or load entries and look at the resulting components.
 */
#include <fmt/core.h>
#include <filesystem>

#include "platform/content/TypeRegistry.h"
#include "platform/storage/Files.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace older {
// Lives in a namespace of its own to show that the namespace does not enter a content name, while
// a registry prefix does.
struct Model : Asset {};
}  // namespace older

namespace {

enum class Mood { Calm, Angry };

// Knows nothing of the engine's classes, so a reference to it must be filled by a component that
// also implements it.
struct ICounter {
    virtual ~ICounter() = default;
    virtual int Count() = 0;
};

// Can point at an object whose component points back at it, which the test of circular entries
// uses.
struct Tuning : Asset {
    int speed = 1;
    Ref<SceneObject> model;
    FIELDS(speed, model)
};

struct Counter : Behaviour, ICounter {
    int count = 0;
    FIELDS(count)

    int Count() override { return count; }
    void Run() { ++count; }
    void AddOn(int more) { count += more; }
};

struct LoadCount {
    // OnLoaded adds to this list, and the prefetcher test reads the same one through PerRun.
    std::vector<std::string> loaded;
};

// Tells when it has been loaded.
struct Noted : Asset {
    void OnLoaded() override { PerRun<LoadCount>().loaded.push_back(name); }
};

struct Row {
    Mood mood = Mood::Calm;
    Ref<SceneObject> object;
    FIELDS(mood, object)
};

// Lists its base's fields with its own, so content can set count on it too. Because scratch stays
// out of the list, a copy starts with it at 0.
struct Wired : Counter {
    Ref<ICounter> counter;
    Ref<SceneObject> other;
    Ref<Tuning> tuning;
    std::vector<Row> rows;
    Color color;
    CallList calls;
    FIELDS(FieldsOf<Counter>(*this), counter, other, tuning, rows, color, calls)

    int scratch = 0;
};

struct ContentTest : EngineTest {
    ContentTest() { RegisterTypes(); }

    static void RegisterTypes() {
        TypeRegistry& types = TypeRegistry::current();
        types.Add<Tuning>();
        types.Add<Noted>();
        types.Add<Counter>();
        types.Add<Wired>();
        // Content calls these by name from a list of calls. They are registered on Counter, and
        // Wired is reached through its base.
        types.Operation("Run", &Counter::Run);
        types.Operation("AddOn", &Counter::AddOn);
    }
};

TEST(ContentNameTest, IsTheClassNameWhateverItsNamespace) {
    EXPECT_EQ(ContentName<Tuning>(), "Tuning");
    EXPECT_EQ(ContentName<older::Model>(), "Model");
    EXPECT_EQ(ContentName<ui::Text>(), "Text");
}

TEST(ContentNameTest, APrefixNamesTheClassesAddedWhileItLastsAndNoMore) {
    TypeRegistry types;
    {
        // The prefix lasts as long as this object, so Tuning, added after the block, gets none.
        const TypeRegistry::Prefix older(types, "older");
        types.Add<older::Model>();
    }
    types.Add<Tuning>();
    // Tuning was added last but comes first, so the names do not follow the order of adding.
    EXPECT_THAT(types.Names(), testing::ElementsAre("Tuning", "older.Model"));
}

TEST_F(ContentTest, ANameMeansTheNearestObjectSoThatAPieceCanBeUsedTwice) {
    // Switch names its neighbour "Bulb" without a path. With two lamps in one room there are two
    // bulbs, and each switch must find the one in its own lamp.
    Content::Define("parts", R"({"Lamp": {"name": "Lamp", "children": [
        {"name": "Switch", "components": [{"type": "Wired", "count": 3, "other": "Bulb"}]}, {"name": "Bulb"}]}})");
    // The set block overrides the count in the right lamp alone; the left keeps the template's 3.
    const auto room = Spawn(R"({"name": "Room", "components": [{"type": "Wired", "other": "Right/Bulb"}], "children": [
        {"template": "parts/Lamp", "name": "Left"},
        {"template": "parts/Lamp", "name": "Right", "set": {"Switch:Wired": {"count": 4}}}]})");

    EXPECT_EQ(room->Get<Wired>()->other->path(), "Room/Right/Bulb");
    EXPECT_EQ(room->FindChild("Left/Switch")->Get<Wired>()->other->path(), "Room/Left/Bulb");
    EXPECT_EQ(room->FindChild("Left/Switch")->Get<Wired>()->count, 3);
    EXPECT_EQ(room->FindChild("Right/Switch")->Get<Wired>()->count, 4);
}

TEST_F(ContentTest, ACopyRemapsReferencesInsideItAndKeepsTheOthers) {
    Content::Define("tuning", R"({"type": "Tuning", "speed": 7})");
    // "hits" is the id of the counter written in place, and the calls refer to it by that id. The
    // bare "hits" adds 1 and the second call adds 10.
    const auto root = Spawn(R"({"name": "Root", "children": [{"name": "Outside"}, {"name": "Part",
        "components": [{"type": "Wired", "counter": {"type": "Counter", "id": "hits", "count": 5}, "other": "Outside",
                        "tuning": "@tuning", "rows": [{"mood": "Angry", "object": "Inside"}], "color": "#ff000080",
                        "calls": ["hits", {"target": "hits", "call": "AddOn", "argument": 10}]}],
        "children": [{"name": "Inside"}]}]})");
    const Ref<Wired> original = root->FindChild("Part")->Get<Wired>();
    original->scratch = 1;
    // A handler bound in code belongs to this one object. Invoking the copy's calls below would
    // report a failure if it had been copied along.
    original->calls.Add(&*original, [] { ADD_FAILURE() << "A handler bound in code was copied"; });

    const Ref<Wired> copy = Instantiate(original);
    copy->calls.Invoke();

    // 5 + 1 + 10 = 16 in the copy's own counter, while the original's stays at 5 because the
    // reference was remapped.
    EXPECT_EQ(copy->counter->Count(), 16);
    EXPECT_EQ(original->counter->Count(), 5);
    EXPECT_EQ(copy->rows.at(0).object, copy->object().FindChild("Inside"));
    EXPECT_EQ(copy->rows.at(0).mood, Mood::Angry);
    // Outside lies beyond the copied part, so both keep pointing at the same object.
    EXPECT_EQ(copy->other, root->FindChild("Outside"));
    EXPECT_EQ(copy->tuning, Content::Load<Tuning>("tuning"));
    // The last two hex digits are the alpha: 80 is 128 of 255.
    EXPECT_EQ(copy->color, (Color{1, 0, 0, 128 / 255.f}));
    EXPECT_EQ(copy->scratch, 0);
}

TEST_F(ContentTest, EntriesMayReferToEachOtherInACircle) {
    Content::Define("tuning", R"({"type": "Tuning", "model": "@model"})");
    Content::Define("model", R"({"name": "Model", "components": [{"type": "Wired", "tuning": "@tuning"}]})");

    const auto tuning = Content::Load<Tuning>("tuning");
    // Following the circle back must end at the very same asset, not at a second load of it.
    EXPECT_EQ(tuning->model->Get<Wired>()->tuning, tuning);
    EXPECT_FALSE(tuning->model->activeInHierarchy());
}

TEST_F(ContentTest, AssetsWrittenInPlaceAlikeAreOne) {
    const auto tuningOf = [this](std::string_view tuning) {
        return Spawn(fmt::format(R"({{"name": "A", "components": [{{"type": "Wired", "tuning": {}}}]}})", tuning))
            ->Get<Wired>()
            ->tuning;
    };
    const Ref<Tuning> first = tuningOf(R"({"type": "Tuning", "speed": 7})");
    EXPECT_EQ(first->speed, 7);
    // The order of the keys and 7.0 for 7 make no difference. Below, a written null does, although
    // model would be null without it.
    EXPECT_EQ(tuningOf(R"({ "speed": 7.0,"type":"Tuning" })"), first);
    for (const char* other : {R"({"type": "Tuning", "speed": 8})", R"({"type": "Tuning"})",
                              R"({"type": "Tuning", "speed": 7, "model": null})"}) {
        EXPECT_NE(tuningOf(other), first) << other;
    }
}

// A bundle is read member by member, so one that is never asked for costs nothing, and a fault in it stays its own.
TEST_F(ContentTest, AMemberOfABundleIsParsedOnlyWhenAskedFor) {
    TemporaryFolder folder;
    // Broken lacks a value but its braces match, so its neighbours can still be found. The escaped
    // quote and the brace in Lamp's child name would mislead a search that merely counted braces.
    Files::WriteAtomically(folder / "kit.json", R"( {"Fast": {"type": "Tuning", "speed": 9},
        "Broken": {"type": "Tuning", "speed": },  "Lamp" :{"name": "Lamp", "children": [{"name": "Bu\"lb}"}]}} )");
    Files::WriteAtomically(folder / "odd.json",
                           R"({"We\"ird": {"type": "Tuning", "speed": 3}, "Plain": {"type": "Tuning"}})");
    // The outer brace is missing, so the fault lies with the bundle, and the message must name
    // "torn" and no member.
    Files::WriteAtomically(folder / "torn.json", R"({"Fast": {"type": "Tuning"})");
    Files::WriteAtomically(folder / "pair.json", R"({"A": {"type": "Tuning", "speed": 2}, "B": {"type": "Tuning"}})");
    options.contentDirs.insert(options.contentDirs.begin(), folder.path());
    // Comes after the folder is added, so that the restarted engine reads it. The types are
    // registered again afterwards, because the loads below need them.
    Restart();
    RegisterTypes();

    EXPECT_EQ(Content::Load<Tuning>("kit/Fast")->speed, 9);
    EXPECT_EQ(Content::Load<SceneObject>("kit/Lamp")->children().at(0)->name, "Bu\"lb}");
    EXPECT_THAT([] { (void)Content::FindEntry("kit/Broken"); }, ThrowsMessage<ContentError>(HasSubstr("kit/Broken:")));
    EXPECT_FALSE(Content::FindEntry("kit/Missing"));
    EXPECT_EQ(Content::Load<Tuning>("odd/Plain")->speed, 1);
    EXPECT_THAT([] { (void)Content::FindEntry("torn/Fast"); }, ThrowsMessage<ContentError>(HasSubstr("torn:")));
    // Removed so that listing the entries below does not meet the torn bundle.
    std::filesystem::remove(folder / "torn.json");

    // Once all of a bundle is parsed, its text is let go.
    EXPECT_EQ(Content::Load<Tuning>("pair/A")->speed, 2);
    EXPECT_EQ(Content::Load<Tuning>("pair/B")->speed, 1);
    // Asks for a missing member after both of the bundle's members have been parsed, when the text
    // can no longer be searched.
    EXPECT_FALSE(Content::FindEntry("pair/C"));

    const std::vector<std::string> entries = Content::ListEntries();
    // Broken is listed too, since a name can be known without parsing its value.
    for (const char* entry : {"kit/Broken", "kit/Fast", "kit/Lamp", "odd/Plain", "odd/We\"ird", "pair/A", "pair/B"}) {
        EXPECT_THAT(entries, testing::Contains(entry));
    }
}

TEST_F(ContentTest, APrefetcherWaitsItsDelayAndThenLoadsAnEntryAFrame) {
    for (const char* name : {"first", "second"}) Content::Define(name, R"({"type": "Noted"})");
    (void)Spawn(
        R"({"name": "Ahead", "components": [{"type": "Prefetcher", "entries": ["first", "second"], "delay": 1}]})");
    // A reference, so it shows entries that are loaded later.
    const std::vector<std::string>& loaded = PerRun<LoadCount>().loaded;

    StepSeconds(0.95f);
    EXPECT_THAT(loaded, testing::IsEmpty());
    // The exact frame in which the delay ends is left open by a few frames; the second entry must
    // then follow in the very next one.
    for (int frame = 0; frame < 6 && loaded.empty(); ++frame) Step();
    EXPECT_THAT(loaded, testing::ElementsAre("first"));
    Step();
    EXPECT_THAT(loaded, testing::ElementsAre("first", "second"));
    (void)Content::Load<Noted>("first");
    Step(10);
    // Loading "first" again gave the asset already there, so OnLoaded did not run once more.
    EXPECT_EQ(loaded.size(), 2u);
}

TEST_F(ContentTest, BadContentIsRefusedWithFileObjectAndField) {
    // A row holds the component, the field the message must name and a part of the problem. An
    // unknown type has no fields to name, so its place in the list stands in for one.
    const std::array<const char*, 3> cases[] = {
        {R"({"type": "Nothing"})", "components[0]", "no type \"Nothing\""},
        {R"({"type": "Wired", "cuont": 1})", "Wired.cuont", "no such field"},
        {R"({"type": "Wired", "count": "1"})", "Wired.count", "expected a number"},
        {R"({"type": "Wired", "count": 1.5})", "Wired.count", "whole number"},
        {R"({"type": "Wired", "color": "#12345"})", "Wired.color", "expected a colour"},
        {R"({"type": "Wired", "rows": [{"mood": "Glad"}]})", "Wired.rows[0].mood", "\"Glad\" is not a value"},
        {R"({"type": "Wired", "other": "Nowhere"})", "Wired.other", "names nothing"},
        {R"({"type": "Wired", "other": "Twin"})", "Wired.other", "more than one"},
        {R"({"type": "Wired", "counter": "Root"})", "Wired.counter", "has none"},
        {R"({"type": "Wired", "tuning": "@../secret"})", "Wired.tuning", "there is no content"},
        {R"({"type": "Wired", "calls": [{"target": ".", "call": "AddOn"}]})", "Wired.calls[0]", "needs an argument"},
    };
    for (const auto& [component, field, problem] : cases) {
        // The two Twins make that name ambiguous, and Root has no component that could serve as a
        // counter. The doubled braces come out of the formatting as single ones.
        Content::Define("bad", fmt::format(R"({{"name": "Root", "children": [{{"name": "Twin"}}, {{"name": "Twin"}},
                                                {{"name": "Child", "components": [{}]}}]}})",
                                           component));
        EXPECT_THAT([] { (void)Content::FindEntry("bad"); },
                    ThrowsMessage<ContentError>(
                        AllOf(HasSubstr(fmt::format("bad, object Root/Child, field {}:", field)), HasSubstr(problem))));
    }
}

}  // namespace
