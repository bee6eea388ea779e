/*
 * Registers the window components with the type registry; PageButton is left out because it is
 * abstract, and its two concrete buttons stand in.
 */
#include "menus/MenusTypes.h"
#include "menus/windows/CoinsForAd.h"
#include "menus/windows/ConsentWindow.h"
#include "menus/windows/RadialFill.h"
#include "menus/windows/Revive.h"
#include "menus/windows/Victory.h"
#include "platform/content/TypeRegistry.h"

void RegisterWindowTypes(TypeRegistry& types) {
    types.Add<VictoryWindow_MBeh>();
    types.Add<ReviveWindow_MBeh>();
    types.Add<CoinsForAd_MBeh>();

    types.Add<GDPR_Window_MBeh>();
    types.Add<Button_TermsOfUse_MBeh>();
    types.Add<Button_PrivacyPolicy_MBeh>();

    types.Add<Ui_RadialFill_MBeh>();
    // Registered by name, apart from its type.
    types.Operation("LerpT", &Ui_RadialFill_MBeh::LerpT);
}
