// SDL starts its subsystems one at a time, and the window opens on a thread of its own: each start holds this lock.
#pragma once

#include <SDL.h>

#include <mutex>

namespace engine {

inline int StartSdlSubsystem(Uint32 flags) {
    static std::mutex starting;
    const std::scoped_lock lock(starting);
    return SDL_InitSubSystem(flags);
}

}  // namespace engine
