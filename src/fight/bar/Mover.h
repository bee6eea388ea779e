// The power bar's pointer: its swing, the commands that show it, and the tap that stops it. It moves in real time, so
// it keeps its pace while the world is slowed or frozen. A pointer value runs from 0 at the left end to 1 at the right.
#pragma once

#include "base/wiring/Commands.h"
#include "base/wiring/Entries.h"
#include "platform/core/Curve.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Presses.h"
#include "schema/Contexts.h"

class PowerBar_Mover_MBeh : public Behaviour {
public:
    Curve _curve{{0, 0}, {1, 1}};  // From the even swing to the pointer value.
    CommandList _refreshCommands;  // Run whenever the value changes; one of them places the pointer.
    float _valueNormalized = 0;
    FIELDS(_curve, _refreshCommands, _valueNormalized)

    bool IsMoving = true;

    [[nodiscard]] float CurValue() const { return _curve.Evaluate(_valueNormalized); }
    [[nodiscard]] float speed() const { return _speed; }

    void Refresh() { CfCmd_Extensions::Run(_refreshCommands); }
    void OnTouch(Contexts& contexts);

    // The speed is chosen once for each enemy.
    void EnemyChange(Contexts& contexts, GameEntity& enemy);
    // Marks the enemy as shaky when it draws a random speed.
    static float ChangeSpeed(Contexts& contexts, GameEntity& enemy);

protected:
    void OnStart() override { Refresh(); }
    void Update() override;

private:
    int _signDirection = 1;
    float _speed = 1;  // Lengths of the bar in a second.
    int Id_GameEnt_Enemy = -1;
};

// The game's input area.
struct PlayerInput_MBeh : GameBehaviour, ui::IPointerDownHandler {
    Ref<PowerBar_Mover_MBeh> _powerBarMover;
    FIELDS(_powerBarMover)

    void OnPointerDown(const ui::PointerEvent& event) override;
};

// What the two ways of showing the pointer share. Both publish the hit value.
struct CfCmd_PowerBarValue_Base : CfCmd_Game_Base {
    Ref<PowerBar_Mover_MBeh> _powerBarMover;
    Ref<SceneObject> _moving;
    FIELDS(_powerBarMover, _moving)

    // As of the last run.
    float Value = 0;
    float _hitValue = 0;

    // 1 in the middle of the bar and 0 at both ends.
    [[nodiscard]] static float ConvertToHitValue(float value) {
        return value > 0.5f ? 1 - 2 * (value - 0.5f) : 2 * value;
    }

    void Run(Contexts& contexts) final;

private:
    virtual void PlacePointer() = 0;
    void RefreshComp(GameStateContext& state) const;
};

struct CfCmd_PowerBarValue_ToPointerAngle : CfCmd_PowerBarValue_Base {
    // The pointer's turn about z at either end: degrees anticlockwise from the top, as transforms turn.
    float _angleLeft = 0;
    float _angleRight = 0;
    FIELDS(FieldsOf<CfCmd_PowerBarValue_Base>(*this), _angleLeft, _angleRight)

    [[nodiscard]] float CalcAngle() const { return Math::Lerp(_angleLeft, _angleRight, Value); }

private:
    void PlacePointer() override { _moving->SetLocalEulerAngles({0, 0, CalcAngle()}); }
};
struct CfCmd_PowerBarValue_ToPointerAngle_MBeh : CfCmd_Base_T_MBeh<CfCmd_PowerBarValue_ToPointerAngle> {};

struct CfCmd_PowerBarValue_ToPointerPos : CfCmd_PowerBarValue_Base {
    Ref<SceneObject> _pointA;
    Ref<SceneObject> _pointB;
    FIELDS(FieldsOf<CfCmd_PowerBarValue_Base>(*this), _pointA, _pointB)

private:
    void PlacePointer() override { _moving->SetPosition(Math::Lerp(_pointA->position(), _pointB->position(), Value)); }
};
struct CfCmd_PowerBarValue_ToPointerPos_MBeh : CfCmd_Base_T_MBeh<CfCmd_PowerBarValue_ToPointerPos> {};

// Starts or stops the pointer.
struct CfCmd_PowerBar_Move : CfCmd_Base {
    Ref<PowerBar_Mover_MBeh> _powerBar;
    bool _value = false;
    FIELDS(_powerBar, _value)

    void Run() override { _powerBar->IsMoving = _value; }
};
struct CfCmd_PowerBar_IsMoving_MBeh : CfCmd_Base_T_MBeh<CfCmd_PowerBar_Move> {};
