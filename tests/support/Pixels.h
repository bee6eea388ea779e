// Matching pixels, which differ by a few steps from one OpenGL driver to the next.
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "platform/core/Math.h"
#include "schema/UsingEngine.h"

inline void PrintTo(const Color32& color, std::ostream* out) {
    *out << "(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ")";
}

inline testing::Matcher<Color32> IsAbout(Color32 color) {
    const auto near = [](int channel) { return testing::AllOf(testing::Ge(channel - 4), testing::Le(channel + 4)); };
    const auto widen = [](Color32 pixel) { return std::tuple<int, int, int, int>(pixel.r, pixel.g, pixel.b, pixel.a); };
    return testing::ResultOf(widen, testing::FieldsAre(near(color.r), near(color.g), near(color.b), near(color.a)));
}
