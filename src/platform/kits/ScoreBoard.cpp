/*
 * Fills the places from the scores and shows or hides the overlay, which is kept for reuse.
 */
#include "platform/kits/ScoreBoard.h"

#include "platform/scene/SceneObject.h"

namespace engine {

namespace kits {

void ScoreBoard::Show(std::span<const int> scores) {
    // Places beyond the last score get a dash, which also overwrites what an earlier board left
    // there.
    for (size_t i = 0; i < places.size(); ++i) places[i]->text = i < scores.size() ? std::to_string(scores[i]) : "—";
    object().SetActive(true);
}

void ScoreBoard::Close() { object().SetActive(false); }

}  // namespace kits

}  // namespace engine
