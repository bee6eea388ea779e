/*
 * Changes which look the player has, and loads looks and equipment parts into views. The two are
 * kept apart: ChooseLook writes just the id on the player entity, while Show sets a view's path
 * and reloads it. A command that chooses a look therefore loads nothing itself.
 */
#include "wiring/commands/LookCommands.h"

#include <algorithm>

#include "fight/EntityLookups.h"
#include "schema/Contexts.h"

namespace {

void ChooseLook(Contexts& contexts, std::string_view resId) {
    GameEntity& player = StaticPlayer(contexts);
    // Choosing the current look again does not replace the component.
    if (player.player_ViewRes().Value != resId) player.ReplacePlayer_ViewRes(std::string(resId));
}

void Show(ResView_MBeh& view, const std::string& resId) {
    view.ResPath(resId);
    view.Reload();
}

}  // namespace

void CfCmd_PlayerViewRes::Run(Contexts& contexts) { ChooseLook(contexts, _resPath); }

void CfCmd_PlayerViewRes_Cycle::Run(Contexts& contexts) {
    const IdList looks = ResIds::Ids_Player;
    const int last = static_cast<int>(looks.size()) - 1;
    const auto current = std::ranges::find(looks, StaticPlayer(contexts).player_ViewRes().Value);
    // An unknown look counts as -1, so next gives 0, the first. With three looks, next from 2
    // gives 3, which becomes 0 when rotating and 2 otherwise.
    int index = (current == looks.end() ? -1 : static_cast<int>(current - looks.begin())) + (_isNext ? 1 : -1);
    if (index < 0) index = _allowRotate ? last : 0;
    if (index > last) index = _allowRotate ? 0 : last;
    ChooseLook(contexts, looks[index]);
}

void CfCmd_ReloadPlayerViewRes::Run() {
    Show(*_resView, ProvidedOr(_providerString, _resPath).value_or(""));
    // Must follow Show, since the parts are taken from the instance that the reload brings.
    GameObjProvider& parts = *_resView->Inst()->Get<GameObjProvider>();
    _gameObjProviderTo->Union(parts, /*replaceExisting=*/true);
    parts.Get(GameObjProviderIds::Anim)->Get<OnAnimEvent_String_Commands_MBeh>()->_delegate = _onAnimEventsDelegate;
}

void CfCmd_ViewResId_To_ResView::Run() {
    const std::string resId = _stringProvider->Get().value_or("");
    for (const Ref<ResView_MBeh>& view : _resViews) Show(*view, resId);
}

void CfCmd_View_FromEquipInfoResId::Run(Contexts& contexts) {
    const GameEntity& equip = RequireEntity(*_equipEntProvider);
    const IEquipInfo* info =
        contexts.Services.Equip->GetEquipInfo(equip.equip_Group().Value, equip.equip_VisualLevelI().Value);
    // With two ids, index 2 is past the end and gives the empty id.
    const bool hasPart = info && _resIdIndex < std::ssize(info->ResIds_());
    const std::string resId = hasPart ? info->ResIds_().at(_resIdIndex) : "";
    for (const Ref<ResView_MBeh>& view : _resViews) Show(*view, resId);
}
