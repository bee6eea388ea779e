/*
 * Supplies a Haptics that ignores pulses, so callers can pulse without checking for a device.
 */
#include "platform/kits/Haptics.h"

#include "platform/kits/Kit.h"

namespace engine {

namespace kits {
namespace {

struct NoMotor : Haptics {
    void Pulse(HapticType) override {}
};

}  // namespace

Haptics& Haptics::current() { return InstalledOr<Haptics, NoMotor>(); }

}  // namespace kits

}  // namespace engine
