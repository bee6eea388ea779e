// The power bar: its coloured zones, how wide they are against an enemy, where they lie on the ring, and the service
// that says which one the pointer is in. Absolute angles are those of the ring's widget, `ui::CircleArc`.
#pragma once

#include <vector>

#include "base/wiring/Entries.h"
#include "fight/bar/Mover.h"
#include "platform/ui/Image.h"

// An arc that takes a share of its parent's.
class PowerBar_Zone_MBeh : public Behaviour {
public:
    float _arcNormalized = 0;
    float _posNormalized = 0.25f;  // 0 at the parent's start and 1 at its end.
    Ref<ui::CircleArc> _circle;
    Ref<PowerBar_Zone_MBeh> _parent;
    FIELDS(_arcNormalized, _posNormalized, _circle, _parent)

    ::HitResult HitResult = ::HitResult::Undefined;

    [[nodiscard]] float ArcNormalized() const { return _arcNormalized; }
    void ArcNormalized(float value);

    // The parent, if there is one, has to be laid out already.
    void Reinit(const IGameConfigService& config, const PowerBarZoneInfo& info, Ref<PowerBar_Zone_MBeh> parent);
    void Refresh();

    // Both edges belong to the zone.
    [[nodiscard]] bool IsHit(float absAngle) const;
    [[nodiscard]] int CalcAbsAngleMin() const { return _circle->ArcRotation; }
    [[nodiscard]] int CalcAbsAngleMax() const;
    // Its share of the full ring.
    [[nodiscard]] float CalcArcNormalized() const;
};

// The bar of the game it was made for: the running game's, unless it is given another.
class PowerBar_Service_MBeh : public GameBehaviour, public IPowerBarService {
public:
    PowerBar_Service_MBeh() = default;
    explicit PowerBar_Service_MBeh(Contexts& contexts) : _contexts(contexts) {}

    std::vector<Ref<PowerBar_Zone_MBeh>> _zones;  // Of two that overlap, the later counts.
    Ref<PowerBar_Zone_MBeh> _zoneParentDefault;   // The whole bar, as content laid it out.
    Ref<CfCmd_PowerBarValue_ToPointerAngle_MBeh> _pointerAngle;
    Ref<CfCmd_PowerBarValue_ToPointerAngle_MBeh> _angle;  // Not read.
    FIELDS(_zones, _zoneParentDefault, _pointerAngle, _angle)

    HitResult CalcHitResult() override;
    // Entries beyond the last zone object are left out.
    void SetZones(const std::vector<PowerBarZoneInfo>& zoneInfos) override;

    [[nodiscard]] float CalcAbsAngle() const { return ui::CircleArc::ToRingAngle(_pointerAngle->Cmd().CalcAngle()); }

protected:
    void OnCreate() override { _contexts.Services.PowerBar = this; }

private:
    Contexts& _contexts = RunningGame();
};

// Fits the bar to the current enemy: the stronger it is, the narrower the zones that hit.
class PowerBar_MBeh : public GameBehaviour {
public:
    Ref<PowerBar_Mover_MBeh> _powerBarMover;
    FIELDS(_powerBarMover)

    // Does nothing without a hero or an enemy.
    void Refresh(Contexts& contexts);

protected:
    void OnStart() override { Refresh(RunningGame()); }
};

struct CfCmd_PowerBar_Refresh : CfCmd_Game_Base {
    Ref<PowerBar_MBeh> _powerBar;
    FIELDS(_powerBar)

    void Run(Contexts& contexts) override { _powerBar->Refresh(contexts); }
};
struct CfCmd_PowerBar_Refresh_MBeh : CfCmd_Base_T_MBeh<CfCmd_PowerBar_Refresh> {};
