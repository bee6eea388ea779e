// Providers of numbers from the game's state and configuration.
#pragma once

#include "base/wiring/Entries.h"
#include "base/wiring/Providers.h"
#include "fight/EntityLookups.h"
#include "meta/Upgrades.h"
#include "platform/graphics/Material.h"
#include "schema/Contexts.h"

struct ProviderInt32_PlayerCoins_MBeh : GameBehaviour, IProvider<int> {
    int Get() override { return StaticPlayer(RunningGame()).coins().Value; }
};

struct ProviderInt32_CoinsCollectedInThisLevel_MBeh : GameBehaviour, IProvider<int> {
    int Get() override { return RunningGame().gameState.coins_CollectedInThisLevel().Value; }
};

// The price of the next helmet, which rises with the number already unlocked.
struct ProviderInt32_CurHelmetPrice_MBeh : GameBehaviour, IProvider<int> {
    int Get() override {
        Contexts& contexts = RunningGame();
        const size_t unlocked = contexts.gameState.unlockedHelmets().Indexes->size();
        return contexts.Services.Config->Find_Shop_Helmet_Price(static_cast<int>(unlocked));
    }
};

// The price of a group's next level, as its upgrade card shows it: 0 while an advertisement pays for that level.
struct ProviderInt32_EquipPrice_MBeh : GameBehaviour, IProvider<int> {
    Equip_Group _equipGroup = Equip_Group::Undefined;
    FIELDS(_equipGroup)

    int Get() override {
        Contexts& contexts = RunningGame();
        const GameEntity& piece = PlayerEquipment(contexts, _equipGroup);
        const int levelI = Math::SaturatingAdd(piece.equip_LevelI().Value, 1);
        return contexts.Services.Config->Calc_Equip_Price(levelI, piece.equip_AdI().Value);
    }
};

struct ProviderInt32_MinotaurOpenAtLevelI_MBeh : GameBehaviour, IProvider<int> {
    int Get() override { return RunningGame().Services.Config->Minotaur_OpenAtLevelI(); }
};

struct ProviderInt32_From_ListInt32Count_MBeh : Behaviour, IProvider<int> {
    Ref<IProvider<SharedList<int>>> _providerListInt32;
    FIELDS(_providerListInt32)

    int Get() override {
        const SharedList<int> list = _providerListInt32->Get();
        if (!list) throw Error("The provider has no list");
        return static_cast<int>(list->size());
    }
};

// Reads and writes a float of a material.
class GetSet_MaterialProperty_MBeh : public GetSet_Single_Base_MBeh {
public:
    Ref<Material> _material;
    std::string _propertyName;
    FIELDS(_material, _propertyName)

    float GetSet() const override { return _material->GetFloat(_propertyId); }
    void GetSet(float value) override { _material->SetFloat(_propertyId, value); }

private:
    void OnCreate() override {
        if (_propertyName.empty()) _propertyName = "_Color";
        _propertyId = Material::PropertyId(_propertyName);
    }

    int _propertyId = 0;
};
