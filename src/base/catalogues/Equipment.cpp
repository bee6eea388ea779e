/*
 * Keeps three values of an equipment entity in step: the bought level, the visual level derived
 * from it and the power it adds. ReplaceEquip_LevelI writes them together, the finders locate a
 * piece by owner and group, and other queries read the stored values or the look lists. Setting
 * the level without going through ReplaceEquip_LevelI would leave look and power stale.
 */
#include "base/catalogues/Equipment.h"

#include "base/services/HelperService.h"

namespace {
constexpr int kLevelsPerLook = 10;
}

Ref<ListObj_EquipInfo> EquipService_SObj::GetEquipGroup(Equip_Group group) const {
    switch (group) {
        case Equip_Group::Arm: return _arm;
        case Equip_Group::Shoulder: return _shoulder;
        case Equip_Group::Leg: return _leg;
        case Equip_Group::Head: return _head;
        default: return nullptr;
    }
}

std::string EquipService_SObj::EquipGroupToStr(Equip_Group equipGroup) {
    switch (equipGroup) {
        case Equip_Group::Arm: return "arm";
        case Equip_Group::Shoulder: return "shoulder";
        case Equip_Group::Leg: return "leg";
        case Equip_Group::Head: return "head";
        default: return "";
    }
}

IEquipInfo* EquipService_SObj::GetEquipInfo(Equip_Group group, int levelI) {
    // The group must have its list set. The answer points into that list, so it holds only while
    // the elements stay in place; a level outside the list gives null.
    std::vector<EquipInfo>& infos = GetEquipGroup(group)->Get();
    return levelI >= 0 && levelI < std::ssize(infos) ? &infos[levelI] : nullptr;
}

std::vector<IEquipInfo*> EquipService_SObj::GetEquipInfos_Head() {
    std::vector<IEquipInfo*> helmets;
    for (EquipInfo& info : _head->Get()) helmets.push_back(&info);
    return helmets;
}

// The look changes at levels 1, 9, 19, ...: one level before the progress starts again.
int EquipService_SObj::ConvertToVisualLevelI(int equip_levelI) {
    // Level 8 gives 9 / 10 + 1 = 1 and level 9 gives 10 / 10 + 1 = 2. The saturating add keeps the
    // highest int from overflowing.
    return equip_levelI == 0 ? 0 : Math::SaturatingAdd(equip_levelI, 1) / kLevelsPerLook + 1;
}

float EquipService_SObj::Calc_VisualLevelI_Progress(int equip_levelI) {
    // Level 9 gives 0.9, and level 10 starts over at 0.
    return static_cast<float>(equip_levelI % kLevelsPerLook) / kLevelsPerLook;
}

GameEntity* EquipService_SObj::FindEquipEnt(Contexts& contexts, GameEntity& ownerEnt, Equip_Group equipGroup) {
    for (GameEntity& ent : contexts.Services.Groups->Game_EquipGroup_Owner_None_Destroy()) {
        if (ent.owner().Id_GameEnt == ownerEnt.id().Value && ent.equip_Group().Value == equipGroup) return &ent;
    }
    return nullptr;
}

GameEntity* EquipService_SObj::FindPlayerEquipEnt(Contexts& contexts, Equip_Group equipGroup) {
    return FindEquipEnt(contexts, Utils::StaticPlayer(contexts), equipGroup);
}

int EquipService_SObj::GetEquip_Player_VisualLevelI(Contexts& contexts, Equip_Group group) {
    const GameEntity* ent = FindPlayerEquipEnt(contexts, group);
    if (!ent) throw Error("The player has no " + EquipGroupToStr(group) + " equipment");
    return ent->equip_VisualLevelI().Value;
}

float EquipService_SObj::Calc_Equip_Power(Contexts& contexts, int id_GameEnt_Owner) {
    float power = 0;
    for (GameEntity& ent : contexts.game.GetGroup(GameMatcher::Equip_PowerDiff())) {
        // A dead or destroyed piece adds no power, even while it is still in the group.
        if (ent.isDead() || ent.isDestroy()) continue;
        if (ent.owner().Id_GameEnt == id_GameEnt_Owner) power += ent.equip_PowerDiff().Value;
    }
    return power;
}

void EquipService_SObj::ReplaceEquip_LevelI(Contexts& contexts, GameEntity& equipEnt, int value) {
    equipEnt.ReplaceEquip_LevelI(value);

    // Listeners rebuild the hero's look, so they hear only of a real change.
    const int visualLevelI = ConvertToVisualLevelI(value);
    // A piece without a look counts as -1, which no level from 0 up converts to, so the first call
    // writes one.
    const int shown = equipEnt.hasEquip_VisualLevelI() ? equipEnt.equip_VisualLevelI().Value : -1;
    if (visualLevelI != shown) equipEnt.ReplaceEquip_VisualLevelI(visualLevelI);

    // Written at each call, since power can change between levels that share a look.
    equipEnt.ReplaceEquip_PowerDiff(static_cast<float>(contexts.Services.Config->Calc_Equip_Power(value)));
}
