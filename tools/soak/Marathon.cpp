/*
 * Buys upgrades from the main menu until none adds power, then wins one level and samples the
 * result; the count of purchases runs on from call to call.
 */
#include "soak/Marathon.h"

#include "platform/scene/Scenes.h"

Marathon::Sample Marathon::PlayLevel() {
    _bot.ReachMenu();
    BuyUpgrades();
    _bot.WinLevel();
    _bot.Wait(1);
    Bot::RequireNoErrors();
    return {GameState::Read(), Scenes::CountObjects(), _upgrades};
}

void Marathon::BuyUpgrades() {
    for (bool bought = true; bought;) {
        bought = false;
        for (const char* button : {"Buy_Arm", "Buy_Shoulder", "Buy_Leg"}) bought |= Buy(button);
    }
}

bool Marathon::Buy(std::string_view button) {
    _bot.Wait(0.5f);
    if (!Bot::CanClick(button)) return false;
    const float power = GameState::Read().power;
    _driver.Click(button);
    _bot.Wait(0.5f);

    // An upgrade may cost an advertisement, and one that is too dear offers coins for one instead.
    _bot.Await("the main menu", [&] {
        if (GameState::Read().node != "Main") _driver.Press(Key::Escape);
        return Bot::CanClick("Open_Settings");
    });
    _bot.Wait(0.2f);
    // Power decides, not the click: a declined offer counts as nothing bought, and a round of
    // three such ends BuyUpgrades.
    const bool bought = GameState::Read().power > power;
    _upgrades += bought;
    return bought;
}
