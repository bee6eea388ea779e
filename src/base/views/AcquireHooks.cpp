/*
 * Puts an animator or a local transform into a known starting condition before its object is
 * reused.
 */
#include "base/views/AcquireHooks.h"

#include "base/views/AnimatorExtensions.h"
#include "platform/animation/Animator.h"

void BeforeAcquire_AnimPlaceAt::OnBeforeAcquire() {
    AnimatorExtensions::PlaceAt_AndSetSpeed0(*_anim, _animStateName, _placeAt, Animator::kAnyLayer);
}

void BeforeAcquire_PlayAnimState::OnBeforeAcquire() { _anim->Play(_animStateName); }

void BeforeAcquire_ResetLocalTransform::OnBeforeAcquire() {
    // Captures the pose if OnCreate has not done so yet; otherwise unset values would be applied.
    Init();
    _transform->SetLocalRotation(_rotLocal);
    _transform->SetLocalPosition(_posLocal);
    _transform->SetLocalScale(_scaleLocal);
}

void BeforeAcquire_ResetLocalTransform::Init() {
    // The exchange returns the old flag while setting it, so a pose changed during use never
    // replaces the first one.
    if (std::exchange(_isInit, true)) return;
    _rotLocal = _transform->localRotation();
    _posLocal = _transform->localPosition();
    _scaleLocal = _transform->localScale();
}
