/*
 * Lays out the zones of the power bar for the current hero and enemy, and judges which zone the
 * pointer is in. The enemy's type and the turn choose a list of zones, which is spread over the
 * bar's zone objects in order; the search runs through them backwards, so a later zone lies on top
 * of an earlier one. Sizes and places are shares of a parent zone, which therefore has to stand
 * before its children in the list.
 */
#include "fight/bar/PowerBar.h"

#include <ranges>

#include "fight/Fighters.h"

namespace {

constexpr int kFullTurn = 360;
// Any negative parent index selects the bar's default parent.
constexpr int kWholeBar = -1;

// An entry holds the share of the parent's arc, the place within the parent from 0 to 1, the
// result, and the parent's index in this same list.
std::vector<PowerBarZoneInfo> ZonesAgainst(Contexts& contexts, const GameEntity& hero, const GameEntity& enemy) {
    using enum HitResult;
    const IGameConfigService& config = *contexts.Services.Config;
    const float perfect = config.Player_PerfectZone();
    const std::string& type = enemy.enemy_Type().Value;

    // The regular zone fills the whole bar, so a chest has no zone for a miss.
    if (type == EnemyTypeIds::Chest) return {{1, 0.5f, Regular, kWholeBar}, {perfect, 0.5f, Perfect, 0}};
    if (type != EnemyTypeIds::Boss && type != EnemyTypeIds::Regular && type != EnemyTypeIds::MegaBoss) {
        throw NotImplementedError("No power bar for the enemy type " + type);
    }

    const auto power =
        static_cast<float>(config.Calc_Power(contexts, hero, contexts.Services.Helper->GetLevelCurI(contexts)));
    // The hero's part of both powers: 30 against 10 gives a regular zone of 0.75 of the bar.
    const float share = power / (enemy.power().Value + power);
    // On the mega-boss's turn the share is split between the two ends, with a perfect zone on the
    // inner edge of each half. On a bar of 180 degrees, a share of 0.8 covers 0 to 72 and 108 to
    // 180; a perfect share of 0.25 then covers 54 to 72 and 108 to 126.
    if (!IsMegaBossTurn(contexts)) {
        return {{1, 0.5f, Miss, kWholeBar}, {share, 0.5f, Regular, kWholeBar}, {perfect, 0.5f, Perfect, 1}};
    }
    // To dodge, the player aims for either end.
    return {{1, 0.5f, Miss, kWholeBar},
            {share / 2, 0, Regular, kWholeBar},
            {share / 2, 1, Regular, kWholeBar},
            {perfect, 1, Perfect, 1},
            {perfect, 0, Perfect, 2}};
}

}  // namespace

void PowerBar_Zone_MBeh::ArcNormalized(float value) {
    _arcNormalized = value;
    // An inactive zone just stores the value.
    if (object().activeInHierarchy()) Refresh();
}

void PowerBar_Zone_MBeh::Reinit(const IGameConfigService& config, const PowerBarZoneInfo& info,
                                Ref<PowerBar_Zone_MBeh> parent) {
    _parent = parent;
    _arcNormalized = info.ValueNormalized;
    _posNormalized = info.PosNormalized;
    HitResult = info.HitResult;
    _circle->color = config.PowerBar_GetColor(HitResult);
    Refresh();
}

void PowerBar_Zone_MBeh::Refresh() {
    const float arc = CalcArcNormalized();
    _circle->Arc = arc;

    float from = 0;
    float to = kFullTurn;
    if (_parent) {
        from = static_cast<float>(_parent->_circle->ArcRotation);
        // The start can move only through the room that the zone leaves in its parent. In a parent
        // of half a circle from 90 degrees, an arc of 0.1 may start between 90 and 234; place 0.5
        // starts it at 162, which centres it.
        to = (_parent->_circle->Arc - arc) * kFullTurn + from;
    }
    const int rotation = Math::RoundToInt(Math::Lerp(from, to, _posNormalized));
    _circle->ArcRotation = rotation < 0 ? rotation + kFullTurn : rotation;
}

bool PowerBar_Zone_MBeh::IsHit(float absAngle) const {
    return static_cast<float>(CalcAbsAngleMin()) <= absAngle && absAngle <= static_cast<float>(CalcAbsAngleMax());
}

int PowerBar_Zone_MBeh::CalcAbsAngleMax() const {
    // Not wrapped at a full turn, so the end isn't below the start: a quarter arc from 330 ends at
    // 420.
    return _circle->ArcRotation + Math::RoundToInt(_circle->Arc * kFullTurn);
}

float PowerBar_Zone_MBeh::CalcArcNormalized() const {
    float arc = _arcNormalized;
    // Shares multiply up the chain: 0.25 of 0.8 of 0.5 is a tenth of the circle.
    for (Ref<PowerBar_Zone_MBeh> zone = _parent; zone; zone = zone->_parent) arc *= zone->_arcNormalized;
    return arc;
}

HitResult PowerBar_Service_MBeh::CalcHitResult() {
    const float angle = CalcAbsAngle();
    // Last to first, so that a perfect zone wins over the regular one beneath it, and that one
    // over the miss.
    for (const Ref<PowerBar_Zone_MBeh>& zone : _zones | std::views::reverse) {
        if (!zone->object().activeSelf() || !zone->IsHit(angle)) continue;
        // God mode turns a miss into a regular hit, but leaves the other results alone.
        const bool isForgiven = zone->HitResult == HitResult::Miss && _contexts.Services.Config->DevMenu_IsGodMode();
        return isForgiven ? HitResult::Regular : zone->HitResult;
    }
    return HitResult::Undefined;
}

void PowerBar_Service_MBeh::SetZones(const std::vector<PowerBarZoneInfo>& zoneInfos) {
    for (size_t i = 0; i < _zones.size(); ++i) {
        const bool isUsed = i < zoneInfos.size();
        // Switching off the spare zones also takes them out of the search for the hit result.
        _zones[i]->object().SetActive(isUsed);
        if (!isUsed) continue;
        const int parent = zoneInfos[i].IndexZoneParent;
        // The parent has been set up earlier in this loop, and its new arc and rotation are what
        // the child is placed by.
        _zones[i]->Reinit(*_contexts.Services.Config, zoneInfos[i],
                          parent < 0 ? _zoneParentDefault : _zones.at(parent));
    }
}

void PowerBar_MBeh::Refresh(Contexts& contexts) {
    const GameEntity* hero = contexts.Services.Helper->GetCurPlayerEnt(contexts);
    GameEntity* enemy = contexts.Services.Helper->GetCurEnemyEnt(contexts);
    // Without both fighters the bar keeps its zones and its speed.
    if (!hero || !enemy) return;
    contexts.Services.PowerBar->SetZones(ZonesAgainst(contexts, *hero, *enemy));
    _powerBarMover->EnemyChange(contexts, *enemy);
}
