// Systems that restore the player's choices at start, and write them back when the game saves.
#pragma once

#include <string>

#include "platform/time/Routine.h"
#include "schema/SystemBases.h"

// The language and the consent. While consent has not been given, it also looks up the player's country.
class Lang_Init_System : public PlainSystem {
public:
    explicit Lang_Init_System(Contexts& contexts);

    void Initialize() override;
    static void WritePrefs(Contexts& contexts);

    // Asks the service at that address, and sets Location_CountryCode from its answer.
    static Routine GetRequest(Contexts& contexts, std::string address);
};

// The music, sound and vibration switches.
class Sound_Settings_Init_System : public PlainSystem {
public:
    explicit Sound_Settings_Init_System(Contexts& contexts);

    void Initialize() override;
    static void WritePrefs(Contexts& contexts);
};

// The hero's look.
class Init_PlayerViewRes_System : public PlainSystem {
public:
    explicit Init_PlayerViewRes_System(Contexts& contexts);

    void Initialize() override;
    static void WritePrefs(Contexts& contexts);
};
