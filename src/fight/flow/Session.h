// A game session is one attempt at a level: from the start of play until the level is reloaded. A revive stays in it.
#pragma once

#include <functional>

#include "platform/time/Scheduler.h"
#include "schema/Contexts.h"

namespace Utils {
void GameSessionBegin(Contexts& contexts);
// Does nothing without a session.
void GameSessionEnd(Contexts& contexts);
}  // namespace Utils

// Remembers the session in which something began, so that its later steps cannot reach into the next attempt.
class SessionMark {
public:
    [[nodiscard]] static SessionMark Now(Contexts& contexts);

    // A mark taken between two sessions ends when the next one begins.
    [[nodiscard]] bool hasEnded() const { return _sessionId != Now(_contexts)._sessionId; }

    // The same step, doing nothing once the session has ended.
    [[nodiscard]] std::function<void()> Guard(std::function<void()> step) const;

private:
    SessionMark(Contexts& contexts, int sessionId) : _contexts(contexts), _sessionId(sessionId) {}

    std::reference_wrapper<Contexts> _contexts;
    int _sessionId;
};

// Seconds of game time that end in the next frame in which time runs, even in slow motion. A command issued then is
// seen by all systems of the next pass.
inline constexpr float kAfterThisPass = 1e-6f;

// A delayed call that is dropped if the present session ends first.
void CallDelayedInSession(Contexts& contexts, float seconds, std::function<void()> step,
                          Segment segment = Segment::GameTime);
