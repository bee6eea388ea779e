// The device's side of the kits: web requests, the player's browser, and a game controller's rumble for haptics.
#pragma once

namespace engine {

// For this run; call it after the Engine is made and before the first scene is loaded.
void InstallKitDevices();

// The rumble, for this run. Looking for controllers holds up SDL's other subsystems for some milliseconds, which the
// opening window needs more: call it once the first frame is shown. Until then a pulse moves nothing.
void InstallControllerRumble();

}  // namespace engine
