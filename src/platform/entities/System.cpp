#include "platform/entities/System.h"

#include "platform/core/Error.h"

namespace engine {

namespace {

// Runs in every frame: until a system throws, it neither allocates nor formats.
template <void (System::*step)()>
void RunGuarded(const std::vector<std::unique_ptr<System>>& systems) {
    for (const auto& system : systems) {
        try {
            (system.get()->*step)();
        } catch (const std::exception& error) {
            detail::LogCaught(error, system.get());
        }
    }
}

}  // namespace

void Feature::Initialize() {
    for (const auto& system : _systems) system->Initialize();
}

void Feature::Execute() { RunGuarded<&System::Execute>(_systems); }

void Feature::Cleanup() { RunGuarded<&System::Cleanup>(_systems); }

void Feature::TearDown() { RunGuarded<&System::TearDown>(_systems); }

void ReactiveSystemBase::Execute() {
    if (_collector.entities().empty()) return;

    // Whatever throws, the same entities must not come back in every pass and fail again.
    const HeldEntities::ReleaseAtExit release{_batch};
    try {
        for (Entity* entity : _collector.entities()) {
            if (Accepts(*entity)) _batch.Add(*entity);
        }
    } catch (...) {
        _collector.Clear();
        throw;
    }
    _collector.Clear();
    if (!_batch.entities().empty()) React(_batch.entities());
}

}  // namespace engine
