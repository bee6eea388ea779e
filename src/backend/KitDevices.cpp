/*
 * Supplies the SDL-backed browser and haptics that the kits ask for, and installs them along with
 * the web client. A pulse is turned into two motor strengths and a duration, then sent to the
 * first controller found that can rumble. Without SDL's joystick subsystem or such a controller, a
 * pulse does nothing.
 */
#include "backend/KitDevices.h"

#include <fmt/core.h>

#include "backend/CurlWebClient.h"
#include "backend/Sdl.h"
#include "platform/core/Log.h"
#include "platform/kits/Haptics.h"
#include "platform/kits/Kit.h"
#include "platform/kits/Web.h"

namespace engine {

namespace {

struct SystemBrowser : kits::Browser {
    void Open(const std::string& address) override {
        // SDL hands the address over as one argument, never through a shell.
        if (SDL_OpenURL(address.c_str()) != 0) Log::Warning(fmt::format("Cannot open {}: {}", address, SDL_GetError()));
    }
};

struct Rumble {
    float heavy = 0;  // the two motors, from 0 to 1
    float light = 0;
    Uint32 milliseconds = 0;
};

// None, like a value outside the list, gives zero milliseconds, which Pulse takes as nothing to
// play.
Rumble RumbleOf(HapticType type) {
    switch (type) {
        case HapticType::Selection: return {0, 0.25f, 20};
        case HapticType::Success: return {0.2f, 0.7f, 120};
        case HapticType::Warning: return {0.5f, 0.4f, 160};
        case HapticType::Failure: return {0.9f, 0.3f, 260};
        case HapticType::LightImpact: return {0.1f, 0.5f, 40};
        case HapticType::MediumImpact: return {0.5f, 0.6f, 70};
        case HapticType::HeavyImpact: return {1, 0.8f, 120};
        case HapticType::None: break;
    }
    return {};
}

class ControllerRumble : public kits::Haptics {
public:
    ControllerRumble() : _isReady(StartSdlSubsystem(SDL_INIT_JOYSTICK) == 0) {}

    // The joystick must be closed while its subsystem still runs, so it goes first and not with
    // the members. SDL counts the starts of a subsystem, so only a successful one is undone.
    ~ControllerRumble() override {
        _joystick.reset();
        if (_isReady) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }

    void Pulse(HapticType type) override {
        const Rumble rumble = RumbleOf(type);
        if (!_isReady || rumble.milliseconds == 0 || !FindJoystick()) return;
        // Maps a share from 0 to 1 onto SDL's 16-bit range: 0.25 becomes 16383. A share above 1
        // would not fit.
        const auto speed = [](float share) { return static_cast<Uint16>(share * SDL_MAX_UINT16); };
        SDL_JoystickRumble(_joystick.get(), speed(rumble.heavy), speed(rumble.light), rumble.milliseconds);
    }

private:
    // Controllers come and go while the game runs.
    bool FindJoystick() {
        // An attached controller is kept, which spares a search at each pulse. Otherwise the
        // devices are opened in turn, each reset closing the one before, until one can rumble.
        if (_joystick && SDL_JoystickGetAttached(_joystick.get())) return true;
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            _joystick.reset(SDL_JoystickOpen(i));
            if (_joystick && SDL_JoystickHasRumble(_joystick.get())) return true;
        }
        _joystick.reset();
        return false;
    }

    bool _isReady;
    std::unique_ptr<SDL_Joystick, decltype(&SDL_JoystickClose)> _joystick{nullptr, &SDL_JoystickClose};
};

}  // namespace

void InstallKitDevices() {
    InstallWebClient();
    kits::Install<kits::Browser, SystemBrowser>();
}

void InstallControllerRumble() { kits::Install<kits::Haptics, ControllerRumble>(); }

}  // namespace engine
