// The achievements, which the player sees as missions.
#pragma once

#include <string>
#include <vector>

#include "base/localization/LangIds.h"
#include "base/wiring/EntityParams.h"
#include "schema/Contexts.h"

struct AchieveService_SSObj : Asset, IAchieveService {
    // The text of each kind of condition.
    std::string _format_OnLevelI = LangIds::Finish_Level_N;
    std::string _format_OnEquipLevelI_Arm = LangIds::Buy_Arm_Equipment_Level_N;
    std::string _format_OnEquipLevelI_Leg = LangIds::Buy_Leg_Equipment_Level_N;
    std::string _format_OnEquipLevelI_Shoulder = LangIds::Buy_Shoulder_Equipment_Level_N;
    std::string _format_OnBossDeadCount = LangIds::Kill_N_Bosses;
    std::string _format_OnMegaBossDeadCount = LangIds::Kill_N_Mega_Bosses;
    // In mission order. The parameters of each give it a save id, one condition and its reward.
    std::vector<EntConfig> _achieveEntConfigs;
    FIELDS(_format_OnLevelI, _format_OnEquipLevelI_Arm, _format_OnEquipLevelI_Leg, _format_OnEquipLevelI_Shoulder,
           _format_OnBossDeadCount, _format_OnMegaBossDeadCount, _achieveEntConfigs)

    [[nodiscard]] const std::vector<EntConfig>& AchieveEntConfigs() const { return _achieveEntConfigs; }

    std::vector<AchieveEntity*> CreateEnts(Contexts& contexts) override;
    std::string GenDescription(Contexts& contexts, AchieveEntity& ent) override;

private:
    [[nodiscard]] std::string EquipFormat(Equip_Group group) const;
};
