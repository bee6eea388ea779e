/*
 * Swings the pointer and turns its place into a hit value. Each change of the value runs the
 * refresh commands, which read the curved value back from the mover, place the pointer and publish
 * the hit value in the game's state.
 */
#include "fight/bar/Mover.h"

#include "fight/Fighters.h"
#include "platform/core/Random.h"
#include "platform/time/Clock.h"
#include "schema/Contexts.h"

void PowerBar_Mover_MBeh::Update() {
    if (!IsMoving) return;
    // The clamp below stops exactly at an end, and the next frame turns back: at speed 1 and 0.05
    // seconds a frame, 0.98 goes to 1 and then to 0.95.
    if (_valueNormalized >= 1) _signDirection = -1;
    if (_valueNormalized <= 0) _signDirection = 1;
    const float step = _speed * (Clock::unscaledDeltaTime() * static_cast<float>(_signDirection));
    _valueNormalized = Math::Clamp01(_valueNormalized + step);
    Refresh();
}

void PowerBar_Mover_MBeh::OnTouch(Contexts& contexts) {
    IsMoving = false;
    // Publishes the hit value of the final place before the touch is announced.
    Refresh();
    contexts.Services.CmdEnt->Input_Player_TouchDown(contexts);
}

void PowerBar_Mover_MBeh::EnemyChange(Contexts& contexts, GameEntity& enemy) {
    // Further refreshes against the same enemy must not draw another speed.
    if (enemy.id().Value == Id_GameEnt_Enemy) return;
    Id_GameEnt_Enemy = enemy.id().Value;
    _speed = ChangeSpeed(contexts, enemy);
}

float PowerBar_Mover_MBeh::ChangeSpeed(Contexts& contexts, GameEntity& enemy) {
    const IGameConfigService& config = *contexts.Services.Config;
    const int levelI = contexts.Services.Helper->GetLevelCurI(contexts);
    if (levelI < config.Beginner_PowerBar_Speed_UntilLevelI()) return config.Beginner_PowerBar_Speed();
    if (!IsEnemyType(enemy, EnemyTypeIds::Regular)) return 1;
    // Compares the index plus one; the saturating sum keeps the largest index from overflowing.
    if (Math::SaturatingAdd(levelI, 1) < config.PowerBar_Speed_LevelBegin()) return 1;
    if (Random::Value() >= config.PowerBar_Speed_Chance()) return 1;

    enemy.ReplaceState_Shaky(true);
    return Random::Range(config.PowerBar_Speed_Min(), config.PowerBar_Speed_Max());
}

void PlayerInput_MBeh::OnPointerDown(const ui::PointerEvent&) {
    Contexts& contexts = RunningGame();
    if (contexts.gameState.input_PowerBar_On().Value) _powerBarMover->OnTouch(contexts);
}

void CfCmd_PowerBarValue_Base::Run(Contexts& contexts) {
    Value = _powerBarMover->CurValue();
    // A pointer value of 0.75 gives a hit value of 0.5, as does 0.25. Value must be set before
    // PlacePointer, which reads it.
    _hitValue = ConvertToHitValue(Value);
    PlacePointer();
    RefreshComp(contexts.gameState);
}

void CfCmd_PowerBarValue_Base::RefreshComp(GameStateContext& state) const {
    state.RequireUniqueEntity<InputComponent>().ReplaceInput_PowerBar_Value(_hitValue);
}
