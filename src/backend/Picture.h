// Pixels read back from the drawing, in rows from the top left.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Color32 At(int x, int y) const { return pixels.at(static_cast<size_t>(y) * width + x); }
    // Throws when the file cannot be written.
    void SavePng(const std::string& path) const;
};

}  // namespace engine
