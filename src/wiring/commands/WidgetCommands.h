// Commands that fill and restyle the widgets of the interface.
#pragma once

#include "base/services/HelperService.h"
#include "base/wiring/Commands.h"
#include "base/wiring/Providers.h"
#include "platform/core/Format.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "schema/Contexts.h"

// Each command writes into its widgets once for each run. The widgets do not follow the source
// afterwards, so the command has to run again whenever the value changes, for example from a
// subscription. Values come from the command's own fields, from a provider or, for the coins, from
// the game's contexts; where a field has an optional override, ProvidedOr picks between them. The
// command that toggles a canvas is the one that carries state from run to run.
struct CfCmd_SetString : CfCmd_Base {
    Ref<ui::Text> _text;
    std::string _value;
    // Optional. When no text results, the label is emptied and does not keep its old text.
    Ref<IStringProvider> _providerStringOverride;
    FIELDS(_text, _value, _providerStringOverride)

    void Run() override { _text->text = ProvidedOr(_providerStringOverride, _value).value_or(""); }
};
struct CfCmd_Text_SetString_MBeh : CfCmd_Base_T_MBeh<CfCmd_SetString> {};

struct CfCmd_Text_SetInt32 : CfCmd_Base {
    // Added before the number is shown. An offset of 1 turns an index counted from 0 into a number
    // counted from 1: index 4 is shown as 5.
    int _offset = 0;
    Ref<IProvider<int>> _intProvider;
    std::string _format;
    Ref<Behaviour> _formatProvider;  // Wins over `_format` if it provides texts.
    Ref<ui::Text> _text;
    FIELDS(_offset, _intProvider, _format, _formatProvider, _text)

    void Run() override {
        // Stops at the limits of int, where a plain addition would overflow: the largest int plus
        // 1 stays the largest int.
        const int number = Math::SaturatingAdd(_intProvider->Get(), _offset);
        // _formatProvider is declared as a plain Behaviour, so it has to be asked whether it
        // provides texts. If it does not, _format is used.
        _text->text = Format(ProvidedOr(_formatProvider.As<IStringProvider>(), _format).value_or(""), number);
    }
};
struct CfCmd_Text_SetInt32_MBeh : CfCmd_Base_T_MBeh<CfCmd_Text_SetInt32> {};

// Shows the balance together with the coins of this level, which are not banked yet.
struct CfCmd_SetCoins : CfCmd_Game_Base {
    Ref<ui::Text> _text;
    FIELDS(_text)

    void Run(Contexts& contexts) override {
        // The sum is made for the label only, and neither amount is changed. A balance of 120 with
        // 15 coins collected shows 135.
        _text->text = std::to_string(Math::SaturatingAdd(Utils::StaticPlayer(contexts).coins().Value,
                                                         contexts.gameState.coins_CollectedInThisLevel().Value));
    }
};
struct CfCmd_Text_SetCoins_MBeh : CfCmd_Base_T_MBeh<CfCmd_SetCoins> {};

// Makes outlines a share of a rectangle's size.
struct CfCmd_Outline_SizeFromRect : CfCmd_Base {
    Ref<ui::RectTransform> _rect;
    float _multX = 1;
    // Negative by default, so the two parts of the distance have opposite signs.
    float _multY = -1;
    Ref<ui::Outline> _outline;
    Ref<ui::SmoothOutline> _smoothOutline;
    FIELDS(_rect, _multX, _multY, _outline, _smoothOutline)

    void Run() override {
        // Multiplied part by part: a rectangle of 200 by 50 with factors 0.01 and -0.02 gives (2,
        // -1). The size is the one at this moment, so the command has to run again after the
        // rectangle is resized.
        const Vec2 distance = _rect->size() * Vec2(_multX, _multY);
        // Either outline may be left empty. If both are set, they get the same distance.
        if (_outline) _outline->effectDistance = distance;
        if (_smoothOutline) _smoothOutline->effectDistance = distance;
    }
};
struct CfCmd_Outline_SizeFromRect_MBeh : CfCmd_Base_T_MBeh<CfCmd_Outline_SizeFromRect> {};

struct CfCmd_Image_Color : CfCmd_Base {
    Ref<ui::Image> _image;
    Color _value{1, 0, 0, 1};
    FIELDS(_image, _value)

    void Run() override { _image->color = _value; }
};
struct CfCmd_Image_Color_MBeh : CfCmd_Base_T_MBeh<CfCmd_Image_Color> {};

struct CfCmd_Image_SetFilledValue : CfCmd_Base {
    // Expected to give a fraction. The result is clamped, so 1.3 fills the image completely and
    // -0.2 leaves it empty.
    Ref<IProvider<float>> _providerSingle;
    Ref<ui::Image> _image;
    FIELDS(_providerSingle, _image)

    void Run() override { _image->fillAmount = Math::Clamp01(_providerSingle->Get()); }
};
struct CfCmd_Image_SetFilledValue_MBeh : CfCmd_Base_T_MBeh<CfCmd_Image_SetFilledValue> {};

struct CfCmd_Slider_SetValue : CfCmd_Base {
    // Handed to the slider without the clamp that the image's fill gets, so provider and slider
    // have to agree on the range.
    Ref<IProvider<float>> _providerSingle;
    Ref<ui::Slider> _slider;
    FIELDS(_providerSingle, _slider)

    void Run() override { _slider->SetValue(_providerSingle->Get()); }
};
struct CfCmd_Slider_SetValue_MBeh : CfCmd_Base_T_MBeh<CfCmd_Slider_SetValue> {};

struct CfCmd_Button_Interactable : CfCmd_Base {
    bool _value = false;
    // Optional. It is asked at each run, so the button changes only when the command runs, not
    // when the provider's answer does.
    Ref<IProvider<bool>> _valueOverride;
    Ref<ui::Button> _btn;
    FIELDS(_value, _valueOverride, _btn)

    void Run() override { _btn->interactable = ProvidedOr(_valueOverride, _value); }
};
struct CfCmd_Button_Interactable_MBeh : CfCmd_Base_T_MBeh<CfCmd_Button_Interactable> {};

// Starts or stops a button's call for attention. A loop that is playing is not started again.
struct CfCmd_UiButton_NormalLoopAnim_Enabled : CfCmd_Base {
    bool _value = false;
    Ref<ui::Button> _uiBtn;
    FIELDS(_value, _uiBtn)

    void Run() override {
        // Comes before the early return, so the flag is set even if the loop is already in the
        // state asked for.
        _uiBtn->normalLoop.enabled = _value;
        // Only a difference goes on from here: a loop that is wanted but silent is started, and
        // one that is unwanted but playing is stopped.
        if (_value == _uiBtn->isLoopPlaying()) return;
        _value ? _uiBtn->PlayLoop() : _uiBtn->StopLoop();
    }
};
struct CfCmd_UiButton_NormalLoopAnim_Enabled_MBeh : CfCmd_Base_T_MBeh<CfCmd_UiButton_NormalLoopAnim_Enabled> {};

struct CfCmd_CanvasGroup_Alpha : CfCmd_Base {
    // Written as it is, from 0 for invisible to 1 for opaque.
    float _alpha = 0;
    Ref<ui::CanvasGroup> _canvasGroup;
    FIELDS(_alpha, _canvasGroup)

    void Run() override { _canvasGroup->alpha = _alpha; }
};
struct CfCmd_CanvasGroup_Alpha_MBeh : CfCmd_Base_T_MBeh<CfCmd_CanvasGroup_Alpha> {};

// Hides and shows a canvas by turns. Hidden, it still takes presses.
struct CfCmd_CanvasGroup_Alpha_Toggle : CfCmd_Base {
    Ref<ui::Canvas> _canvas;
    // What the command takes the canvas to be now. From true, the first run writes 0 and the
    // second writes 1. It is not read back from the canvas, so it should start as false for one
    // that begins hidden, and other writers of the same alpha would put the two out of step.
    bool _isOn = true;
    FIELDS(_canvas, _isOn)

    void Run() override {
        // Adds a group on the first run if the canvas has none, so the scene need not prepare one.
        _canvas->object().GetOrAdd<ui::CanvasGroup>()->alpha = _isOn ? 0 : 1;
        _isOn = !_isOn;
    }
};
struct CfCmd_CanvasGroup_Alpha_Toggle_MBeh : CfCmd_Base_T_MBeh<CfCmd_CanvasGroup_Alpha_Toggle> {};

struct CfCmd_Canvas_Order : CfCmd_Base {
    // Replaces the canvas's order and is not added to it, so repeated runs do not pile up.
    int _order = 0;
    Ref<ui::Canvas> _canvas;
    FIELDS(_order, _canvas)

    void Run() override { _canvas->sortingOrder = _order; }
};
struct CfCmd_Canvas_Order_MBeh : CfCmd_Base_T_MBeh<CfCmd_Canvas_Order> {};
