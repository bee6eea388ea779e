// The game-services client: signing in, and leaderboards. The local one keeps the best scores of this device in
// "leaderboards.json" and shows them in an overlay of its own.
#pragma once

#include <string>

#include "platform/core/Event.h"

namespace engine {

namespace kits {

class GameServices : public Object {
public:
    static GameServices& current();

    // Signs in. One of the two events follows in a later frame.
    virtual void Initialize() = 0;
    [[nodiscard]] virtual bool isInitialized() const = 0;

    virtual void ShowLeaderboard(const std::string& board) = 0;
    virtual void ReportScore(const std::string& board, int score) = 0;

    Event<> loginSucceeded;
    Event<> loginFailed;
};

}  // namespace kits

}  // namespace engine
