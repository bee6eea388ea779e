// The fortune wheel, whose spin is paid with an advertisement, and the message window for when that fails.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/wiring/Commands.h"
#include "base/wiring/Entries.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "schema/Contexts.h"

// One wedge of the board.
struct FortuneWheel_Item_MBeh : Behaviour {
    Ref<ui::Image> _icon;
    Ref<ui::Text> _text;
    FIELDS(_icon, _text)

    int Value = 0;  // Nothing reads it: the wheel pays from the tuning's list of amounts.

    void Text(const std::string& text) { _text->text = text; }
};

// The win depends on the board's angle alone: content has to put child i under the pointer at i steps about z.
// Provides the last win.
class FortuneWheel_MBeh : public GameBehaviour, public IProvider<int> {
public:
    Ref<SceneObject> _board;  // Each child holds an item.
    Ref<ui::Button> _buttonAd;
    std::string _itemTextFormat = "{0}";
    CommandList _winCommands;
    FIELDS(_board, _buttonAd, _itemTextFormat, _winCommands)

    int WinValue = 0;

    int Get() override { return WinValue; }

    // Shows the advertisement first.
    void Spin(Contexts& contexts);
    // `onComplete` may be empty.
    void Spin(Contexts& contexts, std::function<void()> onComplete);
    void SpinDebug(Contexts& contexts) { Spin(contexts, nullptr); }

    void OnSuccess();
    void OnAdFailed();
    void OnSpinComplete() {}

private:
    void OnEnable() override;

    [[nodiscard]] int itemCount() const;
    [[nodiscard]] float stepDegrees() const;
    [[nodiscard]] bool hasPrizes() const;
    // The index of the item under the pointer when the board stands at this angle, in degrees.
    [[nodiscard]] int ItemAt(float angle) const;
    void SetSpinning(Contexts& contexts, bool value);
    void PayOut(Contexts& contexts);

    bool _isSpinning = false;
    int _owed = 0;            // The prize of the spin under way, which a save counts as paid.
    std::vector<int> _coins;  // By item, for the level at which the wheel was opened.
};

struct CfCmd_FortuneWheel_Spin : CfCmd_Game_Base {
    Ref<FortuneWheel_MBeh> _wheel;
    FIELDS(_wheel)

    void Run(Contexts& contexts) override { _wheel->Spin(contexts); }
};
struct CfCmd_FortuneWheel_Spin_MBeh : CfCmd_Base_T_MBeh<CfCmd_FortuneWheel_Spin> {};

// A text and some buttons, filled by whoever shows it.
class UiModal_MBeh : public Behaviour {
public:
    using Action = std::function<void(int buttonI)>;

    Ref<ui::Text> _text;
    std::vector<Ref<ui::Button>> _buttons;
    FIELDS(_text, _buttons)

    // One action for each button. The buttons keep the labels they were designed with.
    void Reset(const std::string& text, const std::vector<std::string>& btnTexts, std::vector<Action> btnActions);
    void OnButton(int index);

private:
    void OnCreate() override;

    std::vector<Action> _btnActions;
};
