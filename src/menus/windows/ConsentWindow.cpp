/*
 * Lets the player accept only after ticking the box, then stores the consent, sends the event for
 * the main menu and reports it.
 */
#include "menus/windows/ConsentWindow.h"

#include "base/ids/UiIds.h"
#include "base/localization/Localization.h"
#include "platform/kits/Web.h"
#include "schema/Contexts.h"

void GDPR_Window_MBeh::OnCreate() {
    _toggleAccept->valueChanged.Add(this, [this](bool value) { Refresh(RunningGame(), value); });
    _btnOk->onClick.Add(this, [this] { Accept(); });
}

void GDPR_Window_MBeh::OnEnable() {
    _isAccept = false;
    _toggleAccept->SetIsOn(false);
    _btnOk->interactable = false;
}

void GDPR_Window_MBeh::Refresh(Contexts& contexts, bool value) {
    _btnOk->interactable = value;
    // OK follows each change of the box, but ticking, unticking and ticking again reports one
    // acceptance per showing.
    if (!value || _isAccept) return;
    _isAccept = true;
    contexts.Services.Analytics->Send_gdpr_popup_accept();
}

void GDPR_Window_MBeh::Accept() {
    Contexts& contexts = RunningGame();
    contexts.gameState.ReplaceGdpr_Accept(true);
    contexts.Services.WmLayer->SendEvent(EventIds::Main_Show);
    contexts.Services.Analytics->Send_gdpr_popup_ok();
}

void PageButton::OnCreate() {
    // The address is looked up at the press, so it follows a later change of language.
    _self->onClick.Add(this, [this] { kits::OpenAddress(LocalizeService::Inst()->GetStr_CurLang(addressKey())); });
}
