// The helmets that the player owns and the one that is worn. A helmet is known by its index in the catalogue.
#pragma once

#include "schema/SystemBases.h"

// Loads the helmets at start, and saves them with the game.
struct Shop_Init_System : PlainSystem {
    explicit Shop_Init_System(Contexts& contexts);

    void Initialize() override;
    static void WritePrefs(Contexts& contexts);
};
