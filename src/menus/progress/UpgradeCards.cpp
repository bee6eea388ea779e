/*
 * Fills the upgrade cards and sends their purchases. Refresh takes the player's level of a piece,
 * works out the level on offer, and then lets ShowPrice and ShowLevel draw from it, so those two
 * rely on Refresh having run first. A purchase goes out through the command service and changes
 * nothing on the card by itself: the new level shows at the next Refresh.
 */
#include "menus/progress/UpgradeCards.h"

#include "base/localization/LangIds.h"
#include "base/localization/Localization.h"
#include "fight/EntityLookups.h"
#include "meta/Upgrades.h"
#include "platform/core/Format.h"
#include "platform/scene/SceneObject.h"
#include "schema/Contexts.h"

namespace {

constexpr int kTutorialLevelI = 1;

void ShowInCurrentFont(const std::vector<Ref<ui::Text>>& labels, const std::string& text) {
    ILocalizeService& localize = *LocalizeService::Inst();
    for (const Ref<ui::Text>& label : labels) {
        label->text = text;
        // The font is set along with the text, because the language may have changed since the
        // label was last filled.
        label->font = localize.GetFontAsset(localize.LangCur());
    }
}

}  // namespace

void Ui_Equip::OnEnable() {
    Contexts& contexts = RunningGame();
    const int levelI = contexts.Services.Helper->GetLevelCurI(contexts);
    // While the tutorial is due, its commands alone decide what is seen and the parent's state is
    // left as it was. In all other cases level 0 hides the cards and later levels show them.
    if (levelI == kTutorialLevelI && !contexts.tut.isTut_Equip_Finished()) {
        CfCmd_Extensions::Run(_tutCommands);
    } else {
        _itemsParent->SetActive(levelI != 0);
    }
}

void Ui_EquipItem_MBeh::Refresh(Contexts& contexts) {
    IEquipService& equip = *contexts.Services.Equip;
    // The player's level is the one already bought, so 4 puts level 5 on offer. Saturating keeps
    // the largest int from overflowing.
    LevelI = Math::SaturatingAdd(PlayerEquipment(contexts, _equipGroup).equip_LevelI().Value, 1);
    VisualLevelI = equip.ConvertToVisualLevelI(LevelI);
    EquipInfo = equip.GetEquipInfo(_equipGroup, VisualLevelI);

    _soldOut->SetActive(!EquipInfo);
    _active->SetActive(EquipInfo);
    ShowPrice(contexts);
    ShowLevel(contexts);
}

void Ui_EquipItem_MBeh::ShowPrice(Contexts& contexts) {
    const int adLevelI = PlayerEquipment(contexts, _equipGroup).equip_AdI().Value;
    const int price = contexts.Services.Config->Calc_Equip_Price(LevelI, adLevelI);
    for (const Ref<SceneObject>& each : _free) each->SetActive(price <= 0);
    for (const Ref<SceneObject>& each : _nonFree) each->SetActive(price > 0);
    // With a price of 0 or less, the button and its opacity keep the state they had.
    if (price > 0) {
        _btnActive->interactable = true;
        _btnActiveCanvasGroup->alpha = 1;
    }
    for (const Ref<ui::Text>& label : _prices) label->text = std::to_string(price);
}

void Ui_EquipItem_MBeh::ShowLevel(Contexts& contexts) {
    ILocalizeService& localize = *LocalizeService::Inst();
    const int power = contexts.Services.Config->Calc_Equip_Power(LevelI);
    ShowInCurrentFont(_levelTexts, Format(localize.GetStr_CurLang(LangIds::Level_N), LevelI));
    // A power of 12 reads as "+12 " followed by the translated word.
    ShowInCurrentFont(_buffs, Format("+{0} " + localize.GetStr_CurLang(LangIds::Power), power));
    const float progress = contexts.Services.Equip->Calc_VisualLevelI_Progress(LevelI);
    for (const Ref<ui::Slider>& slider : _progress) slider->SetValue(progress);
}

void Button_EquipBuy_MBeh::OnStart() {
    _button->onClick.Add(this, [this] { OnButton(); });
}

void Button_EquipBuy_MBeh::OnButton() {
    Contexts& contexts = RunningGame();
    contexts.Services.CmdEnt->Equip_Buy(contexts, _equipItem->EquipGroup());
}

// Input stays blocked over the frame in which the purchase is handled, so a second press cannot
// buy again. Refresh has to come after that frame to read the new level.
Routine Button_EquipBuy_MBeh::Buy(Contexts& contexts) {
    constexpr const char* kReason = "Button_EquipBuy_MBeh";
    contexts.Services.WmLayer->BlockInput(kReason, true);
    contexts.Services.CmdEnt->Equip_Buy(contexts, _equipItem->EquipGroup());
    co_await NextFrame();
    _equipItem->Refresh(contexts);
    contexts.Services.WmLayer->BlockInput(kReason, false);
}
