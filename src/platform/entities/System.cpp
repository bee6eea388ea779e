#include "platform/entities/System.h"

void Feature::Initialize() {
    for (const auto& system : _systems) system->Initialize();
}

void Feature::Execute() {
    for (const auto& system : _systems) system->Execute();
}

void Feature::Cleanup() {
    for (const auto& system : _systems) system->Cleanup();
}

void Feature::TearDown() {
    for (const auto& system : _systems) system->TearDown();
}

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
