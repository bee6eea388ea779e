// The overlay in which the local game services show a leaderboard.
#pragma once

#include <span>
#include <vector>

#include "platform/ui/Text.h"

namespace engine {

namespace kits {

class ScoreBoard : public Behaviour {
public:
    std::vector<Ref<ui::Text>> places;  // from the first down
    FIELDS(places)

    // Best first.
    void Show(std::span<const int> scores);
    void Close();
};

}  // namespace kits

}  // namespace engine
