/*
 * Creates an entity for each configured achievement and words its goal for the player. CreateEnts
 * puts a config's parameters on a new entity; GenDescription later reads which condition component
 * is there and picks the localized text by it.
 */
#include "base/catalogues/Achievements.h"

#include "base/localization/Localization.h"
#include "platform/core/Format.h"

std::vector<AchieveEntity*> AchieveService_SSObj::CreateEnts(Contexts& contexts) {
    std::vector<AchieveEntity*> ents;
    ents.reserve(_achieveEntConfigs.size());
    for (const EntConfig& config : _achieveEntConfigs) {
        AchieveEntity& ent = contexts.achieve.CreateEntity();
        ent.isAchieve_Complete(false);
        EntParamExtensions::Apply(config.Params(), contexts, ent);
        ents.push_back(&ent);
    }
    return ents;
}

std::string AchieveService_SSObj::EquipFormat(Equip_Group group) const {
    switch (group) {
        case Equip_Group::Arm: return _format_OnEquipLevelI_Arm;
        case Equip_Group::Shoulder: return _format_OnEquipLevelI_Shoulder;
        case Equip_Group::Leg: return _format_OnEquipLevelI_Leg;
        // Head ends here too, as only three groups have a text.
        default: return "";
    }
}

std::string AchieveService_SSObj::GenDescription(Contexts&, AchieveEntity& ent) {
    const auto text = [](const std::string& key, int goal) { return Format(LocalizeExtensions::Localize(key), goal); };

    // The first condition found decides, so an entity should carry just one. Its ValueB is the
    // goal that goes into the text.
    if (ent.hasAchieve_OnLevelI()) return text(_format_OnLevelI, ent.achieve_OnLevelI().ValueB);
    if (ent.hasAchieve_OnEquipLevelI()) {
        return text(EquipFormat(ent.achieve_OnEquipLevelI().EquipGroup), ent.achieve_OnEquipLevelI().ValueB);
    }
    if (ent.hasAchieve_OnBossDeadCount()) return text(_format_OnBossDeadCount, ent.achieve_OnBossDeadCount().ValueB);
    if (ent.hasAchieve_OnMegaBossDeadCount()) {
        return text(_format_OnMegaBossDeadCount, ent.achieve_OnMegaBossDeadCount().ValueB);
    }
    // Reached when no known condition is present; this word is not localized.
    return "Undefined";
}
