// The device's side of the kits: web requests, the player's browser, and a game controller's rumble for haptics.
#pragma once

// For this run; call it after the Engine is made and before the first scene is loaded.
void InstallKitDevices();
