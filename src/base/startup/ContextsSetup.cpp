/*
 * Prepares fresh contexts for use: first the listeners that act on entities, then the services
 * that need nothing beyond the contexts. SubscribeId comes before the first component is set, so
 * that entities made from then on can get their ids. The registry makes each service through Own,
 * and the result goes into the slot that other code reads. Slots for scene and asset services stay
 * unfilled here; the game controller fills them afterwards.
 */
#include "base/startup/ContextsSetup.h"

#include "base/factories/GameEnt.h"
#include "base/factories/PreEntService.h"
#include "base/factories/TrigEntService.h"
#include "base/generated/CmdEntService.h"
#include "base/interface/Layers.h"
#include "base/picture/FogService.h"
#include "base/services/EngineBasics.h"
#include "base/services/GroupService.h"
#include "base/services/HelperService.h"
#include "base/services/TimeService.h"
#include "base/views/ViewPool.h"
#include "base/views/ViewService.h"
#include "schema/EntityIds.h"

void ContextsExtensions2::Init(Contexts& contexts) {
    GameEnt::InitSceneEntsLoader(contexts);
    EntId::SubscribeId(contexts);

    // A trigger dies with a game entity, but never takes one with it.
    contexts.gameState.SetDestroyWith_Counter(0);
    // An entity joins these groups only while it has both components, so an emitter counts from
    // the moment it is marked with Destroy.
    auto& gameEmitters = contexts.game.GetGroup(GameMatcher::Of<Destroy, DestroyWith_Emit>());
    auto& trigEmitters = contexts.trig.GetGroup(TrigMatcher::Of<Destroy, DestroyWith_Emit>());
    DestroyWithExtensions::SubscribeDestroyWith(contexts, contexts.game, gameEmitters);
    DestroyWithExtensions::SubscribeDestroyWith(contexts, contexts.trig, gameEmitters);
    DestroyWithExtensions::SubscribeDestroyWith(contexts, contexts.trig, trigEmitters);
}

// GameController::Init uses Time and CmdEnt, so this has to run before it.
void ContextsExtensions2::InitServices(Contexts& contexts) {
    Services& services = contexts.Services;
    services.Groups = services.Own<GroupService>(contexts);
    services.Time = services.Own<EngineTimeService>();
    services.CreateReleaseView = services.Own<CreateReleaseViewService>(contexts);
    services.PreEnt = services.Own<PreEntService>();
    services.CmdEnt = services.Own<CmdEntService>();
    services.GameEnt = services.Own<GameEnt>();
    services.TrigEnt = services.Own<TrigEntService>();
    services.Fog = services.Own<FogService>();
    services.WmLayer = services.Own<WmLayerService>();
    services.Random = services.Own<EngineRandomService>();
    services.Helper = services.Own<HelperService>();
    services.Log = services.Own<EngineLogService>();
    services.PrefabPool = services.Own<PrefabPool>();
}
