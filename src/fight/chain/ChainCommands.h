// Commands that make enemies from templates, add them to the level's chain, and move the chain on.
#pragma once

#include <string>
#include <vector>

#include "base/wiring/GameObjProvider.h"
#include "base/wiring/Providers.h"
#include "fight/chain/EnemyChain.h"

struct CfCmd_PlaceNextEnemy : CfCmd_Game_Base {
    void Run(Contexts& contexts) override {
        contexts.Services.CurMap->PlaceNextEnemy(contexts, /*isPerfectLong=*/false);
    }
};
struct CfCmd_PlaceNextEnemy_MBeh : CfCmd_Base_T_MBeh<CfCmd_PlaceNextEnemy> {};

// Links to anything but an enemy are passed over.
struct CfCmd_AddEnemiesToCurMapService : CfCmd_Game_Base {
    Ref<IProvider<EntLinkList>> _entLinksProvider;
    FIELDS(_entLinksProvider)

    void Run(Contexts& contexts) override;
};
struct CfCmd_AddEnemiesToCurMapService_MBeh : CfCmd_Base_T_MBeh<CfCmd_AddEnemiesToCurMapService> {};

// On every few levels, adds a mega-boss and then its chest. Both wait at the parent's position.
struct CfCmd_TryAddMegaBoss : CfCmd_Game_Base {
    std::vector<std::string> _resIds_Megaboss;  // Used in turn.
    std::string _resId_Chest;
    Ref<SceneObject> _parent;
    Ref<GameObjProvider> _unionGameObjProvider;  // Optional; its parts replace the mega-boss's own.
    FIELDS(_resIds_Megaboss, _resId_Chest, _parent, _unionGameObjProvider)

    void Run(Contexts& contexts) override;

private:
    // Unset when there is no such template.
    Ref<SceneObject> AddToChain(Contexts& contexts, const std::string& resId) const;
    void ModifyEnts(Contexts& contexts, const std::vector<GameEntity*>& ents) const;
};
struct CfCmd_TryAddMegaBoss_MBeh : CfCmd_Base_T_MBeh<CfCmd_TryAddMegaBoss> {};

// Copies a template and makes its entities.
struct CfCmd_CreateEntsFromResId : CfCmd_Game_Base {
    Ref<Provider_String_Base_MBeh> _stringProvider;
    Ref<SceneObject> _parent;
    Vec3 _worldPos;
    bool _addSceneChild_OfParent = true;  // The entities go when the parent's scene does.
    FIELDS(_stringProvider, _parent, _worldPos, _addSceneChild_OfParent)

    EntLinkList EntLinks;  // Of the last run.

    void Run(Contexts& contexts) override;
};

struct CfCmd_CreateEntsFromResId_MBeh : CfCmd_Base_T_MBeh<CfCmd_CreateEntsFromResId>, IProvider<EntLinkList> {
    EntLinkList Get() override { return _cmd.EntLinks; }
};
