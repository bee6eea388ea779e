/*
 * Asks SDL for the user's folder and copies the path into a string before SDL's own buffer is
 * freed.
 */
#include "backend/DataFolder.h"

#include <SDL.h>
#include <fmt/core.h>
#include <memory>

#include "platform/core/Error.h"

namespace engine {

std::string UserDataFolder() {
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", "Arvend"), &SDL_free);
    if (!path) throw Error(fmt::format("There is no data folder: {}", SDL_GetError()));
    return path.get();
}

}  // namespace engine
