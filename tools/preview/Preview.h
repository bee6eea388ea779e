// Pictures of content, for those who make it. Both kinds need a running engine and a window.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "backend/Picture.h"
#include "schema/UsingEngine.h"

struct PreviewOptions {
    using Point = std::array<float, 3>;

    std::vector<std::string> entries;  // templates, meshes or icons, by content path or resource id
    std::vector<std::string> scenes;
    std::vector<std::string> activate;  // names of objects
    std::string state;                  // played by every animator that has it
    std::vector<int> frames{1};
    std::vector<std::pair<float, float>> angles;  // pitch and yaw
    float zoom = 1;
    int columns = 0;  // 0 chooses
    std::optional<Point> eye;
    std::optional<Point> lookAt;
    std::optional<float> fog;
};

// Each entry by itself, framed, in a cell of the size of the screen, once for each angle and moment.
Picture PreviewModels(const PreviewOptions& options);
// The whole frame as the game would draw it, with the entries added to the scenes, once for each moment.
Picture PreviewFrames(const PreviewOptions& options);
