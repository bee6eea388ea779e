// Sets and fades the density of the fog. Fades run in real time.
#pragma once

#include "platform/time/Routine.h"
#include "schema/Services.h"

class FogService : public Object, public IFogService {
public:
    // A new fade replaces a running one. A change without a duration does not, so the fade then overwrites it.
    void Set(float newValue, float sec) override;

private:
    RoutineHandle _corHandle;
};
