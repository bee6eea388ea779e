// Providers of entities, and of the scene objects that belong to them.
#pragma once

#include "base/services/HelperService.h"
#include "base/wiring/GameObjProvider.h"
#include "base/wiring/Providers.h"
#include "platform/entities/EntityLink.h"
#include "schema/Contexts.h"

struct ProviderGameEntChoose : ProviderGameEnt_Base_MBeh {
    enum class GameEnt { Undefined, CurPlayerEnt, StaticPlayerEnt, CurEnemy };

    GameEnt _gameEnt = GameEnt::Undefined;
    FIELDS(_gameEnt)

    GameEntity* Get() override {
        Contexts& contexts = RunningGame();
        switch (_gameEnt) {
            case GameEnt::CurPlayerEnt: return contexts.Services.Helper->GetCurPlayerEnt(contexts);
            case GameEnt::StaticPlayerEnt: return contexts.game.staticPlayerEntity();
            case GameEnt::CurEnemy: return contexts.Services.Helper->GetCurEnemyEnt(contexts);
            default: throw NotImplementedError();
        }
    }
};

// The entity whose view an object is.
struct ProviderGameEnt_FromLink : ProviderGameEnt_Base_MBeh {
    Ref<SceneObject> _linkHolder;
    FIELDS(_linkHolder)

    GameEntity* Get() override { return FindLinkedEntity<GameEntity>(*_linkHolder); }
};

struct ProviderGameEnt_StaticPlayer_EquipEnt_MBeh : ProviderGameEnt_Base_MBeh {
    Equip_Group _equipGroup = Equip_Group::Undefined;
    FIELDS(_equipGroup)

    GameEntity* Get() override {
        Contexts& contexts = RunningGame();
        return contexts.Services.Equip->FindEquipEnt(contexts, Utils::StaticPlayer(contexts), _equipGroup);
    }
};

// The Create keys make a new entity at each call, which the caller has to fill or destroy.
struct ProviderIEntity_Choose_MBeh : ProviderIEntity_Base_MBeh {
    enum class EntKey { Undefined, CurPlayerEnt, StaticPlayerEnt, Create_Game, Create_Cmd, EntityLink };

    EntKey _entKey = EntKey::Undefined;
    Ref<EntityLink> _entLink;
    FIELDS(_entKey, _entLink)

    [[nodiscard]] bool IsEntityLink() const { return _entKey == EntKey::EntityLink; }

    IEntity* Get() override {
        Contexts& contexts = RunningGame();
        switch (_entKey) {
            case EntKey::CurPlayerEnt: return contexts.Services.Helper->GetCurPlayerEnt(contexts);
            case EntKey::StaticPlayerEnt: return contexts.game.staticPlayerEntity();
            case EntKey::Create_Game: return &contexts.game.CreateEntity();
            case EntKey::Create_Cmd: return &contexts.cmd.CreateEntity();
            case EntKey::EntityLink: return _entLink->entity();
            default: throw NotImplementedError();
        }
    }
};

// An entity's view.
struct ProviderGameObj_FromGameEnt_MBeh : Behaviour, ISceneObjectProvider {
    Ref<ProviderGameEnt_Base_MBeh> _provider;
    FIELDS(_provider)

    Ref<SceneObject> Get() override { return RequireEntity(*_provider).view().GameObj; }
};

// A named part of a view; unset when the view has none of that name.
struct ProviderGameObj_FromGameObjProvider_MBeh : Behaviour, ISceneObjectProvider {
    std::string _key;
    Ref<GameObjProvider> _provider;
    Ref<ISceneObjectProvider> _providerOverride;  // Gives the object that carries the table.
    FIELDS(_key, _provider, _providerOverride)

    Ref<SceneObject> Get() override {
        return (_providerOverride.object() ? _providerOverride->Get()->Get<GameObjProvider>() : _provider)->Get(_key);
    }
};
