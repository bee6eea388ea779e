// What the player must know of while playing either game, such as progress that is not being saved: each alert of the
// log becomes a notice in the game's window, in the player's language, which stays until the player dismisses it. The
// line itself also goes to standard error.
#pragma once

#include <deque>

#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "schema/Enums.h"

namespace engine {
class Engine;
}

// The card, above every screen. It shows the oldest notice that has not been dismissed.
class NoticeCard : public Behaviour {
public:
    Ref<ui::Text> title, words, line;
    FIELDS(title, words, line)

    void Add(std::vector<Log::Notice> notices);
    // The next notice, or none.
    void Dismiss();

private:
    void LateUpdate() override;  // The player may change the language while one is shown.
    void Show();

    std::deque<Log::Notice> _waiting;
    Lang _shownIn = Lang::Undefined;
};

// From the next frame on, alerts are shown on the card, which is made at the first.
void ShowNotices(Engine& engine);
