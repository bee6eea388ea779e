/*
 * Turns a line of text into one action of the driver and one line of JSON. Answer hands the line
 * to Run, which splits it with Words and carries it out; then the state is read, and whatever Run
 * returned is merged into it. The commands "widgets" and "log" only look and step no frame. A
 * problem anywhere on the way is thrown, and Answer makes it the error reply, so the next line can
 * still be served.
 */
#include "driver/Protocol.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <sstream>

#include "driver/GameState.h"
#include "driver/OlderGame.h"
#include "platform/audio/Playback.h"
#include "platform/core/Enum.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/kits/AnalyticsKits.h"
#include "platform/scene/Scenes.h"
#include "platform/time/Clock.h"

namespace {

using Json = nlohmann::ordered_json;

// Prints 0.01f as 0.01.
Json Number(float value) { return std::stod(fmt::format("{}", value)); }

void AddGame(Json& json) {
    const GameState state = GameState::Read();
    json["node"] = state.node;
    json["level"] = state.level;
    // Written as null rather than left out, so that the key is in every answer.
    json["won_next"] = state.wonNext ? Json(*state.wonNext) : Json(nullptr);
    json["coins"] = state.coins;
    json["purse"] = state.purse;
    json["unsettled"] = state.unsettled;
    json["score"] = state.score;
    json["best"] = state.best;
    json["power"] = Number(state.power);
    json["player_state"] = EnumName(state.playerState);
    json["turn"] = EnumName(state.turn);
    json["bar"] = {{"on", state.isBarOn}, {"zone", EnumName(state.zone)}};
    // Set first so that the key exists without an enemy; the ordered JSON also keeps its place
    // before "entities".
    json["enemy"] = nullptr;
    if (const auto& enemy = state.enemy) {
        json["enemy"] = {
            {"type", enemy->type}, {"index", enemy->index}, {"hp", Number(enemy->hp)}, {"power", Number(enemy->power)}};
    }
    json["entities"] = state.entities;
}

void AddOlderGame(Json& json) {
    const OlderState state = OlderState::Read();
    json["level"] = state.level;
    json["coins"] = state.coins;
    json["score"] = state.score;
    json["alive"] = state.alive;
    json["bar"] = {{"on", state.isBarOn}, {"fill", Number(state.fill)}, {"border", Number(state.border)}};
}

Json State(const Driver& driver) {
    Json json = {{"frame", Clock::frame()}, {"time_scale", Number(Clock::timeScale())}};
    // Each game has its own reader, and only that of the running game may be asked.
    driver.isOlder() ? AddOlderGame(json) : AddGame(json);
    json["objects"] = Scenes::CountObjects();
    json["errors"] = Log::errorCount();
    return json;
}

Json Widgets() {
    Json widgets = Json::array();
    for (const ui::Widget& widget : ui::VisibleWidgets()) {
        Json rect = Json::array();
        // The rectangle is written as left, top, width, height, in whole pixels.
        for (const float pixels : {widget.topLeft.x, widget.topLeft.y, widget.size.x, widget.size.y}) {
            rect.push_back(Math::RoundToInt(pixels));
        }
        widgets.push_back(
            {{"name", widget.name}, {"rect", rect}, {"text", widget.text}, {"clickable", widget.clickable}});
    }
    return {{"widgets", widgets}};
}

Json Happenings() {
    Json events = Json::array();
    for (const kits::AnalyticsEvent& event : kits::TakeEvents()) {
        Json parameters = Json::object();
        for (const auto& [name, value] : event.parameters) parameters[name] = value;
        events.push_back({{"name", event.name}, {"params", parameters}});
    }
    // All three lists are taken, not copied: each happening is reported once, and a second "log"
    // right after holds only what is new.
    return {{"log", Log::TakeLines()}, {"events", events}, {"sounds", Playback::current().TakeStarted()}};
}

// The words of one command.
class Words {
public:
    // Splits at white space and knows no quoting, so an argument cannot hold a space: "shot my
    // file.png" counts as two arguments and is refused. A blank line gives no words, matches no
    // command and ends as an unknown one.
    explicit Words(const std::string& line) {
        std::istringstream stream(line);
        for (std::string word; stream >> word;) _words.push_back(word);
    }

    // True if this is that command; an Error if it then has another number of arguments.
    [[nodiscard]] bool Is(std::string_view command, size_t arguments) const {
        // The name is compared before the count, so a known command with wrong arguments gets the
        // precise message and never falls through to "Unknown command".
        if (_words.empty() || _words[0] != command) return false;
        if (_words.size() != arguments + 1) throw Error(fmt::format("\"{}\" takes {} arguments", command, arguments));
        return true;
    }

    // Word 0 is the command and arguments start at 1. The index is not checked here or in the
    // readers below, so Is must have returned true first.
    [[nodiscard]] const std::string& operator[](size_t index) const { return _words[index]; }

    [[nodiscard]] int Count(size_t index) const {
        const std::optional<int> count = ParseInt(_words[index]);
        // Zero is allowed: "step 0" answers with the state and moves nothing.
        if (!count || *count < 0) throw Error(fmt::format("\"{}\" is not a count", _words[index]));
        return *count;
    }

    // Takes this word and the next, which is why "drag" reads its points at 1 and 3.
    [[nodiscard]] Vec2 Point(size_t index) const { return {Pixels(_words[index]), Pixels(_words[index + 1])}; }

    [[nodiscard]] Key KeyName(size_t index) const {
        const std::optional<Key> key = EnumFromName<Key>(_words[index]);
        if (!key) throw Error(fmt::format("There is no key \"{}\"", _words[index]));
        return *key;
    }

private:
    static float Pixels(const std::string& word) {
        // With exceptions off, a word that is no JSON yields a discarded value, which is_number
        // rejects. So "12.5" passes, while "abc", "nan" and "+5" do not; 1e7 is a number but
        // beyond the limit.
        const Json number = Json::parse(word, nullptr, /*allow_exceptions=*/false);
        if (!number.is_number() || std::abs(number.get<double>()) > 1e6) {
            throw Error(fmt::format("\"{}\" is not a position", word));
        }
        return number.get<float>();
    }

    std::vector<std::string> _words;
};

// Answers with what the command adds to the state.
Json Run(Driver& driver, const std::string& line) {
    const Words words(line);
    if (words.Is("widgets", 0)) return Widgets();
    if (words.Is("log", 0)) return Happenings();

    if (words.Is("step", 1)) {
        driver.Step(words.Count(1));
    } else if (words.Is("tap", 2)) {
        driver.Tap(words.Point(1));
    } else if (words.Is("click", 1)) {
        driver.Click(words[1]);
    } else if (words.Is("drag", 4)) {
        driver.Drag(words.Point(1), words.Point(3));
    } else if (words.Is("key", 1)) {
        driver.Press(words.KeyName(1));
    } else if (words.Is("pause", 0) || words.Is("resume", 0)) {
        driver.SetPaused(words[0] == "pause");
    } else if (words.Is("quit", 0)) {
        driver.Quit();
    } else if (words.Is("shot", 1)) {
        driver.Shot(words[1]);
    } else {
        throw Error(fmt::format("Unknown command \"{}\"", line));
    }
    // An empty object adds nothing, so these commands answer with the plain state.
    return Json::object();
}

}  // namespace

std::string Answer(Driver& driver, const std::string& line) {
    Json answer;
    try {
        // The command has to run before State is read, so that the answer shows its result.
        const Json additions = Run(driver, line);
        answer = State(driver);
        answer.update(additions);
    } catch (const std::exception& error) {
        answer = {{"error", error.what()}};
    }
    // No indent keeps the answer on one line, as the protocol needs. Invalid UTF-8 is replaced
    // instead of thrown, since this call stands outside the try block.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}
