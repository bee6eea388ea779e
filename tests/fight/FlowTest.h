// The small game, with what tests of the flow, the rewards and the saved progress keep asking of it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "fight/EntityLookups.h"
#include "platform/kits/AnalyticsKits.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Navigation.h"
#include "support/GameTest.h"

class FlowTest : public GameTest {
protected:
    using Parameters = std::map<std::string, std::string>;

    // Only a phone sends analytics events.
    FlowTest() {
        options.isPhone = true;
        Restart();
        kits::StartEventCapture();
    }

    static ICmdEntService& commands() { return *contexts().Services.CmdEnt; }
    static int coins() { return staticPlayer().coins().Value; }
    static std::string node() { return ui::GraphController::Find(UiNodeIds::Graph)->currentNode(); }

    void StartPlay() {
        commands().GameStart_Begin(contexts());
        Step();
    }

    // For a system that is in no feature.
    static void Execute(System& system) { system.Execute(); }

    template <class Command>
    static int CountIssued() {
        return contexts().cmd.GetGroup(CmdMatcher::Of<Command>()).count();
    }

    // Runs frames until a restore that has been asked for is over.
    void FinishReload() { Step(6); }

    // The analytics events of that name since the last call.
    static std::vector<Parameters> TakeReported(std::string_view name) {
        std::vector<Parameters> found;
        for (const kits::AnalyticsEvent& event : kits::TakeEvents()) {
            if (event.name == name) found.emplace_back(event.parameters.begin(), event.parameters.end());
        }
        return found;
    }

    // Matches what TakeReported gives when there was exactly one event, and it had this parameter.
    static auto OnceWith(const char* parameter, const char* value) {
        return testing::ElementsAre(testing::Contains(testing::Pair(parameter, value)));
    }
};
