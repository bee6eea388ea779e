// The GL driver, loaded before the window needs it. Loading the driver and the compiler it brings is most of a
// window's opening, and SDL starts it only once it has connected to the display and read the keyboard's tables. Asked
// for over a connection of its own, the driver loads meanwhile, and the window then finds it in memory.
#pragma once

namespace engine {

// Loads the driver of the X display that a window would open on, if there is one; otherwise does nothing. Safe to run
// on a thread of its own while SDL starts on another.
void LoadGlDriverAhead();

// Keeps every library that is now loaded in memory to the end of the run, even once nothing uses it.
void KeepLoadedLibraries();

}  // namespace engine
