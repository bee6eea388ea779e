// A pick-up that hands the hero a hammer as he falls past it. The shipped scene has none: he never lets go of a hammer,
// and with one the power bar no longer opens.
#pragma once

#include "older/core/OlderRoot.h"

namespace engine {
class MeshRenderer;
}

namespace older {

class HammerController : public Controller {
public:
    Ref<MeshRenderer> _hammer;
    std::vector<Ref<MeshRenderer>> _hammerModels;
    int _hammerNumber = 0;
    FIELDS(_hammer, _hammerModels, _hammerNumber)

    void Init();
    void GetRandowHammer();

private:
    void OnStart() override;
    void Update() override;
};

}  // namespace older
