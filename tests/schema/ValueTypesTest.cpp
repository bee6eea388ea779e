/*
 * Exercises small value types that content data uses: comparison operators, key-value tables and
 * random integer ranges. The comparisons and ranges are called directly, while the table test runs
 * on the engine fixture because it loads its table as an asset.
 */
#include "schema/ValueTypes.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>

#include "platform/content/TypeRegistry.h"
#include "support/EngineTest.h"

namespace {

using namespace CompareOpExtensions;

TEST(Comparisons, EachOperatorAnswersBelowEqualAndAbove) {
    struct Case {
        CompareOp op;
        const char* text;
        // The answers for 0, 1 and 2 on the left against 1 on the right.
        bool results[3];
    };
    const Case cases[] = {
        {CompareOp::EQ, "==", {false, true, false}}, {CompareOp::LE, "<=", {true, true, false}},
        {CompareOp::LT, "<", {true, false, false}},  {CompareOp::GE, ">=", {false, true, true}},
        {CompareOp::GT, ">", {false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ToStr(c.op), c.text);
        for (int a = 0; a < 3; ++a) {
            EXPECT_EQ(Evaluate(c.op, a, 1), c.results[a]);
            EXPECT_EQ(Evaluate(c.op, static_cast<float>(a), 1.0f), c.results[a]);
        }
        // NaN is neither below, equal to nor above anything, so each operator must say no.
        EXPECT_FALSE(Evaluate(c.op, NAN, 1.0f));
    }
}

TEST(Comparisons, OnlyEqualityHasAToleranceAndItIsStrict) {
    EXPECT_TRUE(Evaluate(CompareOp::EQ, 1.0f, 1.00005f));
    EXPECT_FALSE(Evaluate(CompareOp::EQ, 1.0f, 1.0002f));
    // The difference is exactly 0.5, which binary floats hold without rounding, and a difference
    // equal to the tolerance is not enough.
    EXPECT_FALSE(Evaluate(CompareOp::EQ, 1.0f, 1.5f, 0.5f));
    // A gap of 0.25 lies within the tolerance of 0.5, but ordering operators ignore it.
    EXPECT_FALSE(Evaluate(CompareOp::GE, 1.0f, 1.25f, 0.5f));
}

TEST(Comparisons, AnUnsetOperatorIsAnError) {
    EXPECT_THROW(Evaluate(CompareOp::Undefined, 1, 1), Error);
    EXPECT_THROW(Evaluate(CompareOp::Undefined, 1.0f, 1.0f), Error);
    EXPECT_EQ(ToStr(CompareOp::Undefined), "Undefined");
    EXPECT_THROW(ToStr(static_cast<CompareOp>(6)), Error);
}

struct TableAsset : Asset {
    KvDict<int, std::string> table;
    FIELDS(table)
};

using KeyValueTables = EngineTest;

TEST_F(KeyValueTables, KeepTheLastEntryOfAKeyAndAreBuiltOnce) {
    TypeRegistry::current().Add<TableAsset>("TableAsset");
    Content::Define("table", R"({"type": "TableAsset", "table": {"_values": [
        {"Key": 3, "Value": "first"}, {"Key": 3, "Value": "second"}]}})");
    auto& table = Content::Load<TableAsset>("table")->table;
    EXPECT_EQ(table.Dict().at(3), "second");
    // Changes the list behind a dictionary that the first Dict() call has already built; the new
    // entry shows up once CopyListToDict rebuilds it.
    table._values.push_back({4, "late"});
    EXPECT_FALSE(table.Dict().contains(4));
    table.CopyListToDict();
    EXPECT_TRUE(table.Dict().contains(4));
}

TEST(RandomRanges, IncludeBothBoundsEvenAtTheEndsOfTheIntegers) {
    // The pair 5, 4 shows that reversed bounds are accepted. At INT_MAX, a width or upper limit
    // computed as max + 1 in int would overflow.
    const std::pair<int, int> bounds[] = {{0, 1}, {2, 2}, {5, 4}, {INT_MAX - 1, INT_MAX}, {INT_MIN, INT_MIN + 1}};
    for (const auto& [min, max] : bounds) {
        Int32Range range;
        range.Min = min;
        range.Max = max;
        std::set<int> drawn;
        // If both values are equally likely, 100 draws miss one of them with a chance of about 2
        // to the power of -99.
        for (int i = 0; i < 100; ++i) drawn.insert(range.Get());
        EXPECT_EQ(drawn, (std::set<int>{min, max}));
    }
}

}  // namespace
