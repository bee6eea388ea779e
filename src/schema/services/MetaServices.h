// The services of the game around the fight: catalogues, languages, advertisements, analytics and the leaderboard.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "schema/ValueTypes.h"
#include "schema/generated/Entities.h"

namespace engine {
class AudioClip;
}
namespace engine::ui {
struct Font;
}  // namespace engine::ui

// One level of a piece of equipment.
struct IEquipInfo {
    virtual ~IEquipInfo() = default;

    virtual Ref<Sprite> Icon() const = 0;
    virtual void Icon(Ref<Sprite> value) = 0;
    // The view resources that make up its look.
    virtual const std::vector<std::string>& ResIds_() const = 0;
    virtual void ResIds_(std::vector<std::string> value) = 0;
};

// The equipment catalogue.
struct IEquipService {
    virtual ~IEquipService() = default;

    virtual int GetEquip_Player_VisualLevelI(Contexts& contexts, Equip_Group group) = 0;
    // Null for a level that the group has no look for.
    virtual IEquipInfo* GetEquipInfo(Equip_Group group, int levelI) = 0;
    virtual std::vector<IEquipInfo*> GetEquipInfos_Head() = 0;
    // The look shown for an upgrade level, and the progress from 0 to 1 toward the next look.
    virtual int ConvertToVisualLevelI(int equip_levelI) = 0;
    virtual float Calc_VisualLevelI_Progress(int equip_levelI) = 0;
    // Null when there is none.
    virtual GameEntity* FindEquipEnt(Contexts& contexts, GameEntity& ownerEnt, Equip_Group equipGroup) = 0;
    virtual GameEntity* FindPlayerEquipEnt(Contexts& contexts, Equip_Group equipGroup) = 0;
    virtual float Calc_Equip_Power(Contexts& contexts, int id_GameEnt_Owner) = 0;
    virtual void ReplaceEquip_LevelI(Contexts& contexts, GameEntity& equipEnt, int value) = 0;
    virtual std::string EquipGroupToStr(Equip_Group equipGroup) = 0;
};

struct IAchieveService {
    virtual ~IAchieveService() = default;

    // One entity for each achievement of the catalogue, none of them complete.
    virtual std::vector<AchieveEntity*> CreateEnts(Contexts& contexts) = 0;
    // In the current language, with the target number filled in.
    virtual std::string GenDescription(Contexts& contexts, AchieveEntity& ent) = 0;
};

struct ITrophiesService {
    virtual ~ITrophiesService() = default;

    // Both in catalogue order.
    virtual const std::vector<TrophyInfo>& Infos() = 0;
    virtual const std::vector<TrophyPartInfo>& PartInfos() = 0;
    virtual void ClaimTrophy(Contexts& contexts, int index) = 0;
    // Whether the collected parts complete the first trophy that is not yet claimed.
    virtual bool HasTrophiesToFold(Contexts& contexts) = 0;
};

// Reached through LocalizeService::Inst instead of a slot of the registry.
struct ILocalizeService {
    virtual ~ILocalizeService() = default;

    virtual Lang LangCur() const = 0;
    virtual void LangCur(Lang value) = 0;
    virtual std::string GetStr_CurLang(const std::string& key) = 0;
    virtual std::string GetStr(const std::string& key, Lang lang) = 0;
    virtual Ref<ui::Font> GetFontAsset(Lang lang) = 0;
};

struct IAdService {
    virtual ~IAdService() = default;

    virtual bool IsLog() const = 0;
    virtual void IsLog(bool value) = 0;
    virtual void Rewarded_Show(const std::string& placement, std::function<void()> onSuccess,
                               std::function<void()> onFail, std::function<void()> onSkip) = 0;
    virtual bool Rewarded_IsAvailable() const = 0;
    virtual bool Interstitial_IsReady() const = 0;
    virtual void Interstitial_Show() = 0;
    virtual void Interstitial_Load() = 0;
    virtual void Banner_Show() = 0;
    virtual void Banner_Hide() = 0;
    virtual void Banner_Load() = 0;
};

// One operation for each analytics event, named after it.
struct IAnalyticsService {
    virtual ~IAnalyticsService() = default;

    virtual void Init(Contexts& contexts) = 0;

    virtual void Send_interstitial_show() = 0;
    virtual void Send_interstitial_failed(const std::string& error) = 0;
    virtual void Send_rewarded_show(const std::string& placement) = 0;
    virtual void Send_rewarded_failed(const std::string& placement, const std::string& error) = 0;
    virtual void Send_rewarded_closed(const std::string& placement) = 0;
    virtual void Send_banner_show() = 0;
    virtual void Send_banner_failed(const std::string& error) = 0;
    virtual void TrySendAdPerformed(int adPerformedCount) = 0;

    virtual void Send_level_start() = 0;
    virtual void Send_level_completed(int coins_plus) = 0;
    virtual void Send_level_failed(int stage_number) = 0;
    virtual void Send_level_skip(int stage_number) = 0;

    virtual void Send_upgrade_character(int coins_minus, const std::string& upgrade_type, int upgrade_level) = 0;
    virtual void Send_shop_open() = 0;
    virtual void Send_shop_closed() = 0;
    virtual void Send_skin_buy(const std::string& skin_name, int coins_minus) = 0;
    virtual void Send_trophy_open() = 0;
    virtual void Send_trophy_closed() = 0;
    virtual void Send_trophy_folded(const std::string& trophy_name) = 0;
    virtual void Send_mission_open() = 0;
    virtual void Send_mission_closed() = 0;
    virtual void Send_mission_claimed(int coins_plus, const std::string& mission_name) = 0;

    virtual void Send_gdpr_popup_show(const std::string& placement) = 0;
    virtual void Send_gdpr_popup_accept() = 0;
    virtual void Send_gdpr_popup_ok() = 0;
};

struct ILeaderboardService {
    virtual ~ILeaderboardService() = default;

    // Starts the sign-in instead when the leaderboard is not ready.
    virtual void Show_Ui() = 0;
    virtual void Send_BestScore(int score) = 0;
};

// No class implements the character catalogue, and its slot stays empty.
struct ICharacterData {
    virtual ~ICharacterData() = default;

    virtual Ref<SceneObject> CharPrefab() const = 0;
    virtual ::Color Color() const = 0;
    virtual Ref<AudioClip> StepSound() const = 0;
};

struct ICharDataService {
    virtual ~ICharDataService() = default;

    virtual const ICharacterData& GetCharData(int index) = 0;
    virtual const ICharacterData& GetCharData(const std::string& charName) = 0;
    virtual std::vector<std::string> GetCharNames() = 0;
    virtual int GetCount() = 0;
    virtual bool HasBoughtAllChars(Contexts& contexts) = 0;
};
