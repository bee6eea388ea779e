// The analytics kits. The local ones send nothing anywhere: each appends lines of JSON to a file in the data folder,
// and no key is ever written there.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace engine {

namespace kits {

// Names and values, in the order they were added.
using EventParameters = std::vector<std::pair<std::string, std::string>>;

struct AnalyticsEvent {
    std::string name;
    EventParameters parameters;
};

// The app-metrics kit. Locally: "analytics.jsonl".
class Metrics : public Object {
public:
    static Metrics& current();

    virtual void Activate(const std::string& apiKey) = 0;
    [[nodiscard]] virtual bool isActivated() const = 0;
    virtual void ReportEvent(const std::string& name, const EventParameters& parameters) = 0;
};

// The app-metrics kit's own set-up component.
class MetricsSetup : public Behaviour {
public:
    // Activates the kit with the key from the build settings, unless it is active already.
    void SetUp();
};

// Keeps all that the local app-metrics kit is told from now on, for TakeEvents.
void StartEventCapture();
[[nodiscard]] std::vector<AnalyticsEvent> TakeEvents();

// The social-network kit. Locally: "social.log"; it is initialised inside the call and never hides the game.
class Social : public Object {
public:
    static Social& current();

    [[nodiscard]] virtual bool isInitialized() const = 0;
    virtual void Initialize(std::function<void()> onComplete, std::function<void(bool isGameShown)> onHideGame) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, const EventParameters& parameters) = 0;
};

// The install-attribution kit. Locally: "attribution.log", a line for each launch.
class Attribution : public Object {
public:
    static Attribution& current();

    virtual void SetDeveloperKey(const std::string& key) = 0;
    virtual void SetAppId(const std::string& id) = 0;
    // `receiverName` names the scene object that gets the kit's callbacks.
    virtual void Initialize(const std::string& developerKey, const std::string& receiverName) = 0;
};

}  // namespace kits

}  // namespace engine
