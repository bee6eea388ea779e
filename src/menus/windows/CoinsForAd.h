// The window that offers coins for an advertisement to a player who cannot pay for an upgrade.
#pragma once

#include <string>

#include "base/wiring/Commands.h"
#include "base/wiring/Entries.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Text.h"

class CoinsForAd_MBeh : public GameBehaviour {
public:
    Ref<ui::Button> _btnAd;
    std::string _coins_Format = "+{0}";
    Ref<ui::Text> _coins_Text;
    CommandList _commandsSuccess;
    CommandList _commandsFail;
    FIELDS(_btnAd, _coins_Format, _coins_Text, _commandsSuccess, _commandsFail)

    void OnBtn_Ad();
    void OnAd_Success();
    void OnAd_Fail();

private:
    void OnCreate() override;
    void OnEnable() override;

    bool _btnAdPressed = false;
    int _coins_Add = 0;  // Fixed for a showing.
};
