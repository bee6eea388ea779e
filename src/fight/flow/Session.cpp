/*
 * Opens and closes the session entity and ties delayed steps to its id, so that a step finding
 * another session, or none, does nothing.
 */
#include "fight/flow/Session.h"

namespace {

GameEntity* LiveSession(Contexts& contexts) {
    return contexts.Services.Groups->Game_GameSession_None_Destroy().GetSingleEntity();
}

}  // namespace

void Utils::GameSessionBegin(Contexts& contexts) {
    if (LiveSession(contexts)) {
        contexts.Services.Log->LogError("gameSessionEnt != null");
        // Closing the leftover keeps a single live session, which LiveSession counts on.
        GameSessionEnd(contexts);
    }
    const GameEntity& session = contexts.Services.GameEnt->GameSession(contexts);
    contexts.Services.CmdEnt->GameSession_Begin(contexts, session.id().Value);
}

void Utils::GameSessionEnd(Contexts& contexts) {
    GameEntity* session = LiveSession(contexts);
    if (!session) return;
    contexts.Services.CmdEnt->GameSession_End(contexts, session->id().Value);
    // The session stops being the live one at once, so marks taken in it have ended from here on.
    session->isDestroy(true);
}

SessionMark SessionMark::Now(Contexts& contexts) {
    const GameEntity* session = LiveSession(contexts);
    // While no session runs, -1 equals -1 and the mark holds.
    return SessionMark(contexts, session ? session->id().Value : -1);
}

std::function<void()> SessionMark::Guard(std::function<void()> step) const {
    // The mark is copied, as the step outlives it.
    return [mark = *this, step = std::move(step)] {
        if (!mark.hasEnded()) step();
    };
}

void CallDelayedInSession(Contexts& contexts, float seconds, std::function<void()> step, Segment segment) {
    Scheduler::CallDelayed(seconds, SessionMark::Now(contexts).Guard(std::move(step)), segment);
}
