/*
 * Checks the engine's basic helpers one by one without starting an engine: type names, text
 * formatting, number parsing, rounding and rotations, random ranges, curves, casts and events.
 * Most tests compare results with values worked out by hand; the cast test takes dynamic_cast as
 * its measure.
 */
#include <gmock/gmock.h>

#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Cast.h"
#include "platform/core/Curve.h"
#include "platform/core/Event.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "schema/UsingEngine.h"

namespace {

namespace myengine {
// Nested in the unnamed namespace, so its full name begins there and TypeName must leave it whole.
struct Part {};
}  // namespace myengine

TEST(TypeName, NamesTheEngineClassesAsTheGameWritesThem) {
    EXPECT_EQ(TypeName(typeid(Curve)), "Curve");
    EXPECT_EQ(TypeName(typeid(std::vector<Curve>)), "std::vector<Curve, std::allocator<Curve> >");
    EXPECT_EQ(TypeName(typeid(myengine::Part)), "(anonymous namespace)::myengine::Part");
}

TEST(Format, FillsDesignerPatterns) {
    EXPECT_EQ(Format("Level {0}", 5), "Level 5");
    // Doubled braces stand for literal ones, so {{{2}}} is the third argument between braces. D2
    // pads to two digits, and the next check shows that a minus sign is not counted among them.
    EXPECT_EQ(Format("{1}:{0:D2} {{{2}}}", 7, "t", true), "t:07 {True}");
    EXPECT_EQ(Format("{0:D2}", -7), "-07");
    EXPECT_EQ(Format("{0} {1} {2} {2:F1}", 0.1f, 2.f, 1.f / 3), "0.1 2 0.3333333 0.3");
    // With one argument given, {1} has nothing to refer to.
    for (const char* bad : {"{", "}", "{1}", "{x}", "{0:Q}"}) EXPECT_THROW((void)Format(bad, 1), Error) << bad;
}

TEST(Format, ParsesOnlyWholeNumbersThatFit) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseInt("-2147483648"), INT32_MIN);
    // 2147483648 is one more than the largest int and must be refused, not wrapped.
    for (const char* bad : {"", "1.5", "12x", "+-1", "2147483648"}) EXPECT_EQ(ParseInt(bad), std::nullopt) << bad;
}

TEST(Math, RoundsHalvesToEvenAndSaturates) {
    // 2.5 and 3.5 both lie halfway and go to the even neighbours 2 and 4. Values beyond an int
    // stop at its limits, and NaN becomes 0.
    const std::pair<float, int> cases[] = {{2.5f, 2},         {3.5f, 4},          {-2.5f, -2},
                                           {3e9f, INT32_MAX}, {-3e9f, INT32_MIN}, {NAN, 0}};
    for (const auto& [value, whole] : cases) EXPECT_EQ(Math::RoundToInt(value), whole) << value;
    EXPECT_EQ(Math::SaturatingAdd(INT32_MAX, 1), INT32_MAX);
}

TEST(Math, EulerAnglesSurviveTheRoundTripAlsoLookingStraightDown) {
    for (const Vec3& angles : {Vec3(10, 20, 30), Vec3(350, 200, 0), Vec3(90, 40, 0), Vec3(270, 10, 25)}) {
        const Quat rotation = Math::Euler(angles);
        // Rotations are compared instead of angles: at 90 and 270 degrees of pitch, turning and
        // rolling share one axis, so different angles can mean the same rotation.
        EXPECT_TRUE(Math::Approximately(Math::Euler(Math::EulerAngles(rotation)), rotation)) << angles.x;
    }
    EXPECT_NEAR(Math::EulerAngles(Math::Euler({-10, 0, 0})).x, 350, 1e-3);
    EXPECT_TRUE(Math::Approximately(Math::LookRotation(Math::kDown), Math::Euler({90, 0, 0})));
}

TEST(Random, AnIntegerRangeLeavesOutItsMaximumAndASeedRepeats) {
    // Seeds anew at each call, so the second hundred numbers must repeat the first.
    const auto draw = [] {
        Random::Seed(7);
        std::vector<int> numbers(100);
        for (int& number : numbers) number = Random::Range(-1, 2);
        return numbers;
    };
    const std::vector<int> numbers = draw();
    EXPECT_EQ(std::ranges::min(numbers), -1);
    EXPECT_EQ(std::ranges::max(numbers), 1);
    EXPECT_EQ(numbers, draw());
    EXPECT_EQ(Random::Range(0, 0), 0);
}

TEST(Curve, RunsStraightUnlessKeysHaveSlopesAndHoldsItsEnds) {
    const Curve straight{{0, 0}, {2, 4}};
    const Curve eased{{0, 0, 0.f}, {2, 4, 0.f}};
    EXPECT_EQ(straight.Evaluate(0.5f), 1);
    // A quarter of the way along with flat ends: 4 * (3 * 0.25² - 2 * 0.25³) = 0.625, where the
    // straight curve gives 4 * 0.25 = 1.
    EXPECT_EQ(eased.Evaluate(0.5f), 0.625f);
    EXPECT_EQ(eased.Evaluate(-1), 0);
    EXPECT_EQ(eased.Evaluate(3), 4);
}

// Is not an Object itself, so finding it from one takes a cast across to another base.
struct Marked {
    virtual ~Marked() = default;
    int mark = 7;
};
// Each N makes a class of its own, which is how the test gets 150 of either sort.
template <int N>
struct Plain : Object {};
// The mark comes second, so that the answer has to carry an offset.
template <int N>
struct WithMark : Object, Marked {};

// More classes than the remembered answers can hold, asked about in turns: every answer stays right.
TEST(Cast, AnswersForEveryClassAlsoBeyondThoseItRemembers) {
    std::vector<std::unique_ptr<Object>> objects;
    [&]<int... N>(std::integer_sequence<int, N...>) {
        (objects.push_back(std::make_unique<Plain<N>>()), ...);
        (objects.push_back(std::make_unique<WithMark<N>>()), ...);
    }
    (std::make_integer_sequence<int, 150>());
    // Later rounds ask again about classes whose answers may have been pushed out by others in
    // between.
    for (int round = 0; round < 3; ++round) {
        for (std::size_t i = 0; i < objects.size(); ++i) {
            Marked* marked = Cast<Marked>(*objects[i]);
            ASSERT_EQ(marked, dynamic_cast<Marked*>(objects[i].get())) << i;
            if (marked) {
                // Reads through the pointer, which gives 7 only if the offset to the second base
                // is right.
                ASSERT_EQ(marked->mark, 7);
            }
        }
    }
}

TEST(Event, HandlersMayChangeTheListAndLapseWithTheirOwner) {
    Event<> event;
    std::string calls;
    Object first, second;
    auto mortal = std::make_unique<Object>();
    // The first raise gives "1", skips the second handler, just removed, and goes on to "3". The
    // handler added meanwhile waits for the next raise, which gives "4" alone, as the others are
    // removed or have lost their owner.
    event.Add(&first, [&] {
        calls += '1';
        event.Remove(&first);
        event.Remove(&second);
        event.Add([&] { calls += '4'; });
    });
    event.Add(&second, [&] { calls += '2'; });
    event.Add(mortal.get(), [&] { calls += '3'; });

    event.Raise();
    mortal.reset();
    event.Raise();
    EXPECT_EQ(calls, "134");
}

TEST(Event, OneThatIsNeverRaisedDoesNotHoardLapsedHandlers) {
    Event<> event;
    const auto captured = std::make_shared<int>();
    for (int i = 0; i < 100; ++i) {
        const Object owner;
        event.Add(&owner, [captured] {});
    }
    // One count is the variable here, and at most one more may be a lapsed handler, the last,
    // which no later Add could clear away.
    EXPECT_LE(captured.use_count(), 2);
}

}  // namespace
