// The systems of the game, in the order in which they run.
#pragma once

// Hands the game controller its systems and level services. To be called before the first scene is loaded.
void AssembleGame();
