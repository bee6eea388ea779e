#include "platform/kits/AnalyticsKits.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/kits/BuildSettings.h"
#include "platform/kits/Kit.h"
#include "platform/scene/Engine.h"
#include "platform/storage/Files.h"

namespace engine {

namespace kits {
namespace {

using Json = nlohmann::ordered_json;

// A file of events in the data folder, one to a line.
class Journal {
public:
    explicit Journal(std::string_view fileName) : _name(fileName), _path(Files::DataPath(fileName)) {}

    void Write(const std::string& name, const EventParameters& parameters = {}) {
        if (_path.empty()) return;
        Json line{{"name", name}, {"params", Json::object()}};
        // A key given twice keeps its first position and its last value: a=1, b=2, a=3 is written
        // as a=3, b=2.
        for (const auto& [key, value] : parameters) line["params"][key] = value;
        try {
            // Without indentation the object stays on one line, as line breaks inside values are
            // escaped. The replace handler swaps invalid UTF-8 for a substitute character; the
            // default would throw an exception that the catch below does not take.
            Files::Append(_path, line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
        } catch (const FileError& error) {
            // Play goes on without its statistics, and the player is told so once.
            Log::Alert(fmt::format("{}. The game goes on without writing its events there.", error.what()),
                       {.kind = Log::Notice::Kind::NoJournal, .file = _name, .reason = error.cause});
            // An empty path switches this journal off, so later calls return at the top and raise
            // no second alert.
            _path.clear();
        }
    }

private:
    std::string _name;
    std::string _path;
};

struct Capture {
    bool isOn = false;
    std::vector<AnalyticsEvent> events;
};

class LocalMetrics : public Metrics {
public:
    void Activate(const std::string& /*apiKey*/) override { _isActivated = true; }
    bool isActivated() const override { return _isActivated; }

    void ReportEvent(const std::string& name, const EventParameters& parameters) override {
        // Captured ahead of the write, so TakeEvents still gets events after the journal has gone
        // silent.
        if (Capture& capture = PerRun<Capture>(); capture.isOn) capture.events.push_back({name, parameters});
        _journal.Write(name, parameters);
    }

private:
    Journal _journal{"analytics.jsonl"};
    bool _isActivated = false;
};

class LocalSocial : public Social {
public:
    bool isInitialized() const override { return _isInitialized; }

    void Initialize(std::function<void()> onComplete, std::function<void(bool)> /*onHideGame*/) override {
        // Set before the callback, which may ask isInitialized and must see true.
        _isInitialized = true;
        if (onComplete) onComplete();
    }

    void ActivateApp() override { _journal.Write("activate_app"); }

    void LogAppEvent(const std::string& name, const EventParameters& parameters) override {
        _journal.Write(name, parameters);
    }

private:
    Journal _journal{"social.log"};
    bool _isInitialized = false;
};

class LocalAttribution : public Attribution {
public:
    void SetDeveloperKey(const std::string& /*key*/) override {}  // There is nobody to show it to.
    void SetAppId(const std::string& id) override { _appId = id; }

    void Initialize(const std::string& /*developerKey*/, const std::string& /*receiverName*/) override {
        // Writes the id as it is now, so SetAppId has to come before this call; otherwise app_id
        // is empty.
        _journal.Write("launch", {{"app_id", _appId}});
    }

private:
    Journal _journal{"attribution.log"};
    std::string _appId;
};

}  // namespace

Metrics& Metrics::current() { return InstalledOr<Metrics, LocalMetrics>(); }
Social& Social::current() { return InstalledOr<Social, LocalSocial>(); }
Attribution& Attribution::current() { return InstalledOr<Attribution, LocalAttribution>(); }

void MetricsSetup::SetUp() {
    Metrics& metrics = Metrics::current();
    if (!metrics.isActivated()) metrics.Activate(Engine::current().options().Setting(BuildSettings::kMetricsApiKey));
}

void StartEventCapture() { PerRun<Capture>().isOn = true; }

// Empties the list but leaves capturing on, so the next call returns only what was reported in
// between.
std::vector<AnalyticsEvent> TakeEvents() { return std::exchange(PerRun<Capture>().events, {}); }

}  // namespace kits

}  // namespace engine
