/*
 * Checks the axis helpers with fixed vectors and the shuffle by repeating it.
 */
#include "base/util/ValueHelpers.h"

#include <set>

#include "support/EngineTest.h"

namespace {

using ValueHelpersTest = EngineTest;

TEST_F(ValueHelpersTest, AxesAreChosenByTheirFlags) {
    // The chosen axes, X and Z, come from the first vector and Y from the second. IgnoreAxis sets
    // the named axis to 0.
    EXPECT_EQ(Vector3Extensions::CopyTo({1, 2, 3}, {7, 8, 9}, AxisFlags::XZ), Vec3(1, 8, 3));
    EXPECT_EQ(Utils::IgnoreAxis({1, 2, 3}, AxisFlags::Y), Vec3(1, 0, 3));
}

TEST_F(ValueHelpersTest, AShuffleCanGiveEveryOrder) {
    std::set<std::vector<int>> orders;
    // Three items have six orders. With an even shuffle, the chance that 200 tries miss one is
    // about 6 * (5/6)^200, which is next to nothing.
    for (int i = 0; i < 200; ++i) {
        std::vector<int> list = {1, 2, 3};
        ListExtensions::Shuffle(list);
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6u);
}

}  // namespace
