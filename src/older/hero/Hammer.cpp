/*
 * Watches the hero's height each frame and, once he is level with the pick-up or below it, gives
 * him the hammer, spawns the effect and destroys itself. OnStart must find the controllers before
 * Update can use them.
 */
#include "older/hero/Hammer.h"

#include "older/hero/PController.h"
#include "older/hero/PlayerView.h"
#include "platform/graphics/ParticleSystem.h"

namespace older {

void HammerController::OnStart() {
    const Ref<Controller> controllers = ApplicationScript::Find()->controller;
    playerController = controllers->playerController;
    timeController = controllers->timeController;
    Init();
}

void HammerController::Init() {
    hammerController = this;
    _hammer->SetEnabled(true);
}

// Only hides the mesh; Update still runs, so the hammer can still be picked up.
void HammerController::GetRandowHammer() { _hammer->SetEnabled(false); }

void HammerController::Update() {
    const SceneObject& hero = playerController->player->object();
    if (object().position().y < hero.position().y) return;

    playerController->AddHammer();
    if (const Ref<ParticleSystem> effect = playerController->level->particles.pickHammer) SpawnAt(effect, hero);
    // Cleared first, so that it doesn't go on naming a destroyed pick-up.
    hammerController = nullptr;
    object().Destroy();
}

}  // namespace older
