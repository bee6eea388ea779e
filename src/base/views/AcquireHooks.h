// Behaviours that make a pooled object look new each time it is handed out.
#pragma once

#include <string>

#include "base/views/ViewPool.h"

namespace engine {
class Animator;
}

// Holds the animator still at a point of a state.
struct BeforeAcquire_AnimPlaceAt : Behaviour, IBeforeAcquire {
    Ref<Animator> _anim;
    std::string _animStateName;
    float _placeAt = 0;  // From 0 at the state's start to 1 at its end.
    FIELDS(_anim, _animStateName, _placeAt)

    void OnBeforeAcquire() override;
};

struct BeforeAcquire_PlayAnimState : Behaviour, IBeforeAcquire {
    Ref<Animator> _anim;
    std::string _animStateName;
    FIELDS(_anim, _animStateName)

    void OnBeforeAcquire() override;
};

// Puts an object back where it was designed.
class BeforeAcquire_ResetLocalTransform : public Behaviour, public IBeforeAcquire {
public:
    Ref<SceneObject> _transform;
    FIELDS(_transform)

    void OnBeforeAcquire() override;

private:
    void OnCreate() override { Init(); }
    // Also called on acquiring, because a copy under an inactive parent has not been created yet.
    void Init();

    bool _isInit = false;
    Quat _rotLocal;
    Vec3 _posLocal;
    Vec3 _scaleLocal;
};
