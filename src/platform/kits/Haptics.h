// Single haptic pulses. Without a device that can give them, nothing happens.
#pragma once

#include "platform/core/Ref.h"

namespace engine {

enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None };

namespace kits {

class Haptics : public Object {
public:
    static Haptics& current();

    virtual void Pulse(HapticType type) = 0;
};

}  // namespace kits

}  // namespace engine
