// The shipped game as on a phone, where analytics are sent.
#pragma once

#include <fmt/core.h>
#include <algorithm>

#include "platform/kits/AnalyticsKits.h"
#include "play/PlayTest.h"

class MenusPlayTest : public PlayTest {
protected:
    MenusPlayTest() { options.engine.isPhone = true; }

    // Launches as a player who has given consent; `more` is further members of the saved store.
    void LaunchAtLevel(int levelI, std::string_view more = "") {
        LaunchWithSave(
            fmt::format(R"({{"Gdpr_Accept": 1, "Level_CurI": {}{}{}}})", levelI, more.empty() ? "" : ", ", more));
        _events.clear();
        bot->ReachMenu();
    }

    // How often an analytics event has been sent.
    int Sent(std::string_view name) {
        for (const kits::AnalyticsEvent& event : kits::TakeEvents()) _events.push_back(event.name);
        return static_cast<int>(std::ranges::count(_events, name));
    }

    // Longer than any advertisement takes.
    void WatchAd() { bot->Wait(4); }

private:
    std::vector<std::string> _events;
};
