// A running engine that knows the older game's types, without its scene.
#pragma once

#include "older/OlderTypes.h"
#include "support/EngineTest.h"

class LegacyTest : public EngineTest {
protected:
    LegacyTest() {
        registerTypes = [](TypeRegistry& types) {
            RegisterPlatformTypes(types);
            RegisterOlderTypes(types);
        };
        Restart();
    }
};
