// The looks of the hero's equipment, and what a bought level means for a piece's look and power.
#pragma once

#include <string>
#include <vector>

#include "base/config/ListAssets.h"
#include "schema/Contexts.h"

struct EquipInfo : IEquipInfo {
    Ref<Sprite> _icon;
    std::vector<std::string> _resIds;  // One for each slot, such as left and right.
    FIELDS(_icon, _resIds)

    static constexpr IdList Ids = ResIds::Ids;

    Ref<Sprite> Icon() const override { return _icon; }
    void Icon(Ref<Sprite> value) override { _icon = value; }
    const std::vector<std::string>& ResIds_() const override { return _resIds; }
    void ResIds_(std::vector<std::string> value) override { _resIds = std::move(value); }
};

// Entry k is the look of visual level k.
struct ListObj_EquipInfo : ValueListObj<EquipInfo> {};

struct EquipService_SObj : Asset, IEquipService {
    Ref<ListObj_EquipInfo> _arm;
    Ref<ListObj_EquipInfo> _shoulder;
    Ref<ListObj_EquipInfo> _leg;
    Ref<ListObj_EquipInfo> _head;
    FIELDS(_arm, _shoulder, _leg, _head)

    int GetEquip_Player_VisualLevelI(Contexts& contexts, Equip_Group group) override;
    IEquipInfo* GetEquipInfo(Equip_Group group, int levelI) override;
    std::vector<IEquipInfo*> GetEquipInfos_Head() override;
    int ConvertToVisualLevelI(int equip_levelI) override;
    float Calc_VisualLevelI_Progress(int equip_levelI) override;
    GameEntity* FindEquipEnt(Contexts& contexts, GameEntity& ownerEnt, Equip_Group equipGroup) override;
    GameEntity* FindPlayerEquipEnt(Contexts& contexts, Equip_Group equipGroup) override;
    float Calc_Equip_Power(Contexts& contexts, int id_GameEnt_Owner) override;
    void ReplaceEquip_LevelI(Contexts& contexts, GameEntity& equipEnt, int value) override;
    std::string EquipGroupToStr(Equip_Group equipGroup) override;

    // Unset for a value that is no group.
    [[nodiscard]] Ref<ListObj_EquipInfo> GetEquipGroup(Equip_Group group) const;
};
