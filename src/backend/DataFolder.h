#pragma once

#include <string>

namespace engine {

// The user's folder for this game's saves, made if need be. An Error when the system has none to give.
[[nodiscard]] std::string UserDataFolder();

}  // namespace engine
