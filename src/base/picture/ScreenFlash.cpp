/*
 * Drives the screen flash in two ways: one type fires animator triggers and publishes itself as
 * the shared service, the other raises an image's alpha that Update wears down again.
 */
#include "base/picture/ScreenFlash.h"

#include "base/ids/AnimIds.h"
#include "platform/animation/Animator.h"
#include "platform/time/Clock.h"
#include "platform/ui/Image.h"
#include "schema/Contexts.h"

void ScreenFlashService_MBeh::OnCreate() { RunningGame().Services.ScreenFlash = this; }

void ScreenFlashService_MBeh::Set(float) { throw NotImplementedError(); }

void ScreenFlashService_MBeh::Add(float, float) { throw NotImplementedError(); }

void ScreenFlashService_MBeh::Flash() { _anim->SetTrigger(AnimIds::t_flash); }

void ScreenFlashService_MBeh::FlashMini() { _anim->SetTrigger(AnimIds::t_flashMini); }

void ScreenFlashService::Set(float value) { _image->color.a = value; }

// The cap applies to the sum: alpha 0.5 plus 0.4 with a max of 0.7 gives 0.7.
void ScreenFlashService::Add(float add, float max) { Set(Math::Clamp01(std::min(_image->color.a + add, max))); }

void ScreenFlashService::Update() {
    if (_image->color.a > 0) Set(std::max(_image->color.a - Clock::deltaTime(), 0.f));
}
