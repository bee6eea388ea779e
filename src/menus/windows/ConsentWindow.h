// The consent window, and the buttons that open the pages it speaks of.
#pragma once

#include "base/localization/LangIds.h"
#include "base/wiring/Entries.h"
#include "platform/ui/Controls.h"
#include "schema/UsingEngine.h"

class Contexts;

// OK works only while the box is ticked. The consent reaches the store with the next save.
class GDPR_Window_MBeh : public GameBehaviour {
public:
    Ref<ui::Toggle> _toggleAccept;
    Ref<ui::Button> _btnOk;
    FIELDS(_toggleAccept, _btnOk)

    void Refresh(Contexts& contexts, bool value);

private:
    void OnCreate() override;
    void OnEnable() override;
    void Accept();

    bool _isAccept = false;  // The tick has been reported in this showing.
};

// Opens the address that a text key stands for in the current language.
class PageButton : public Behaviour {
public:
    Ref<ui::Button> _self;
    FIELDS(_self)

private:
    [[nodiscard]] virtual const char* addressKey() const = 0;
    void OnCreate() override;
};

class Button_TermsOfUse_MBeh : public PageButton {
    [[nodiscard]] const char* addressKey() const override { return LangIds::GDPR_TermsOfUse_Link; }
};

class Button_PrivacyPolicy_MBeh : public PageButton {
    [[nodiscard]] const char* addressKey() const override { return LangIds::GDPR_PrivacyPolicy_Link; }
};
