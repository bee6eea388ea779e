#include "soak/KillProbe.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "platform/core/Error.h"
#include "platform/storage/Files.h"
#include "schema/UsingEngine.h"

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

// arvend-drive in a process of its own, on a data folder, spoken to through its line protocol.
class Child {
public:
    Child(const KillOptions& options, const fs::path& folder, unsigned seed) {
        int input[2], output[2];
        if (pipe(input) != 0 || pipe(output) != 0) throw Error("No pipe for the game");
        std::vector<std::string> words = {options.drive, "--data-dir", folder.string(), "--seed", std::to_string(seed)};
        // The main game reports purchases and claims as the phone's analytics events, which the probe counts.
        words.emplace_back(options.older ? "--older" : "--phone");
        _pid = fork();
        if (_pid == 0) {
            dup2(input[0], STDIN_FILENO);
            dup2(output[1], STDOUT_FILENO);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDERR_FILENO);
            for (const int fd : {input[0], input[1], output[0], output[1], quiet}) close(fd);
            std::vector<char*> argv;
            for (std::string& word : words) argv.push_back(word.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(input[0]);
        close(output[1]);
        _in = fdopen(input[1], "w");
        _out = fdopen(output[0], "r");
    }
    Child(const Child&) = delete;
    ~Child() { Kill(); }

    void Send(const std::string& line) {
        fmt::print(_in, "{}\n", line);
        fflush(_in);
    }
    [[nodiscard]] Json Read() {
        std::string line;
        for (int c; (c = fgetc(_out)) != EOF && c != '\n';) line += static_cast<char>(c);
        if (line.empty()) throw Error("The game ended by itself");
        return Json::parse(line);
    }
    Json Ask(const std::string& line) {
        Send(line);
        return Read();
    }
    void Kill() {
        if (_pid <= 0) return;
        kill(_pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
        _pid = -1;
        fclose(_in);
        fclose(_out);
    }

private:
    pid_t _pid = -1;
    FILE* _in = nullptr;
    FILE* _out = nullptr;
};

// What the player must hold after a restart: what the saves had promised before the kill. It is exactly that when the
// game stood still between its last answer and the kill, and at least that when it may have played on.
struct Promise {
    int level = 0;
    int coins = 0;
    int upgrades = 0;  // Levels of the three pieces together.
    int helmets = 0;
    int claims = 0;
    int trophies = 0;
    bool isBossWon = false;  // The boss that comes before the level: the game moves on from it to the level itself.
};

// A level before a boss's, so that most runs meet one.
constexpr char kMainSave[] = R"({"Gdpr_Accept": 1, "Rubies": 3000, "Level_CurI": 8, "Boss_DeadCount": 2,
 "MegaBoss_DeadCount": 1, "TrophiesParts": 8})";
constexpr char kOlderShop[] = R"({"coinsCount": 3000, "helmetsLists": [[true]]})";

int ListSize(const Json& store, const char* key) {
    if (!store.contains(key) || !store[key].is_string()) return 0;
    const Json list = Json::parse(store[key].get<std::string>(), nullptr, false);
    return list.is_object() && list.contains("Values") ? static_cast<int>(list["Values"].size()) : 0;
}

// What the files of the main game hold.
Promise MainOnDisk(const Json& store, const Json& state) {
    Promise held{.level = state.value("level", 0), .coins = state.value("coins", 0)};
    held.isBossWon = store.value("Level_BossWonI", -1) == store.value("Level_CurI", 0);
    for (const char* key : {"Equip_Arm", "Equip_Shoulder", "Equip_Leg"}) held.upgrades += store.value(key, 0);
    held.helmets = ListSize(store, "UnlockedHelmets");
    held.trophies = ListSize(store, "TrophiesClaimed");
    for (const auto& [key, value] : store.items()) {
        if (value.is_string() && value.get<std::string>().find(R"("IsClaimed":true)") != std::string::npos)
            ++held.claims;
    }
    return held;
}

// Plays with random but sensible moves, and keeps what each answer promises.
class Player {
public:
    Player(Child& child, bool older, std::mt19937& random) : _child(child), _older(older), _random(random) {}

    const Json& Ask(const std::string& line) {
        // A widget that is not there yet: let time pass.
        const Json answer = _child.Ask(line);
        _last = answer.contains("error") ? _child.Ask("step 5") : answer;
        Learn();
        return _last;
    }

    // One or a few commands; the last of them is sent and not answered when `kill` is set, and the game then dies at
    // a random moment of it. Answers whether the game stood still from its last answer to its death.
    bool Act(bool kill) {
        const std::string line = NextMove();
        if (!kill) {
            Ask(line);
            if (line.starts_with("click")) Ask("log");
            return true;
        }
        if (line.starts_with("click") && Below(2) == 0) {
            Ask(line);  // Just after a purchase, a claim or a spin.
            Ask("log");
            _child.Kill();
            return true;
        }
        if (Below(4) == 0) {
            Ask(line);  // Between two moves, where nothing runs.
            _child.Kill();
            return true;
        }
        _child.Send(line.starts_with("click") ? "step " + std::to_string(1 + Below(300)) : line);
        std::this_thread::sleep_for(std::chrono::microseconds(Below(20'000)));
        _child.Kill();
        return false;
    }

    [[nodiscard]] const Promise& promise() const { return _promise; }
    // The older game's files never hold more coins than the player has been shown.
    [[nodiscard]] int mostCoins() const { return _mostCoins; }
    [[nodiscard]] const Json& last() const { return _last; }

private:
    int Below(int limit) { return static_cast<int>(_random() % static_cast<unsigned>(limit)); }
    template <class... T>
    std::string Click(const T&... names) {
        const std::array<const char*, sizeof...(T)> all = {names...};
        return std::string("click ") + all[Below(static_cast<int>(all.size()))];
    }

    std::string NextMove() { return _older ? OlderMove() : MainMove(); }

    std::string MainMove() {
        const std::string node = _last.value("node", "");
        const Json& bar = _last.contains("bar") ? _last["bar"] : Json::object();
        if (node == "Game" || node == "Tutorial") {
            const std::string zone = bar.value("zone", "");
            _aimed = bar.value("on", false) ? _aimed + 1 : 0;
            const bool lands = zone == "Perfect" || (zone == "Regular" && _aimed > 120);
            if (lands || (zone == "Miss" && Below(400) == 0)) return "tap 225 400";
            return bar.value("on", false) ? "step 1" : "step 4";
        }
        if (node == "Gdpr") return Click("Consent_Toggle", "Consent_Ok");
        if (node == "Victory") return Click("Victory_Ok", "Victory_Ok", "Victory_Ad");
        if (node == "Revive") return Click("Revive_Cancel", "Revive_Ad");
        if (node == "Main") {
            if (Below(3) == 0) return "click Start";
            return Click("Start", "Buy_Arm", "Buy_Shoulder", "Buy_Leg", "Open_Shop", "Open_Wheel", "Open_Missions",
                         "Open_Trophies");
        }
        if (Below(4) == 0) return "step " + std::to_string(1 + Below(120));
        return Click("Shop_Buy", "Shop_Buy", "Page_Next", "Wheel_Spin", "Mission_Claim", "Trophy_Claim", "Modal_Ok",
                     "Back");
    }

    std::string OlderMove() {
        const Json& bar = _last.contains("bar") ? _last["bar"] : Json::object();
        if (_last.value("alive", false) && bar.value("on", false)) {
            const float fill = bar.value("fill", 0.f), border = bar.value("border", 0.f);
            if (fill > border + 0.01f && fill < 0.99f && Below(3) == 0) return "tap 400 200";
            if (fill < border - 0.05f && Below(300) == 0) return "tap 400 200";
            return "step 1";
        }
        if (Below(3) == 0) return "step " + std::to_string(1 + Below(60));
        if (Below(6) == 0) return "tap 20 20";  // The gift box.
        return Click("Start", "Tutorial_Ok", "Tutorial_Ok", "Continue_Yes", "Continue_No", "Restart", "Open_Shop",
                     "Shop_Buy", "Shop_Ad", "Page_Next", "Back");
    }

    // From the answer just read.
    void Learn() {
        for (const Json& event : _last.value("events", Json::array())) {
            const std::string name = event.value("name", "");
            if (name == "upgrade_character") ++_promise.upgrades;
            if (name == "skin_buy") ++_promise.helmets;
            if (name == "mission_claimed") ++_promise.claims;
            if (name == "trophy_folded") ++_promise.trophies;
        }
        _last.erase("events");
        _older ? LearnOlder() : LearnMain();
    }

    // Every change outside a fight is saved in its frame, with what a helmet's draw or a turning wheel has yet to
    // settle; a level's purse and the level that it leads to count from its win on.
    // A boss's win leads to the level of the same number, and stays won while the player is on that level.
    void LearnMain() {
        const bool won = _last.contains("won_next") && _last["won_next"].is_number();
        const int level = _last.value("level", 0);
        _promise.coins = _last.value("coins", 0) + _last.value("unsettled", 0) + (won ? _last.value("purse", 0) : 0);
        _promise.level = won ? _last["won_next"].get<int>() : level;
        if (won && _promise.level == level) _bossWonAt = level;
        _promise.isBossWon = _bossWonAt == _promise.level;
    }

    // The coins count from a level's end, as the hero passes its ring a moment after the level's number changes, or
    // at the death screen a moment after his death; from a gift at once. A purchase lowers what is promised.
    void LearnOlder() {
        const int frame = _last.value("frame", 0), coins = _last.value("coins", 0);
        const bool alive = _last.value("alive", false);
        if (std::exchange(_isFirst, false)) _promise.coins = coins;  // What the files held at the start.
        if (_last.value("level", 0) != _level || (_wasAlive && !alive)) _pending = {coins, frame + 300};
        if (!alive && coins >= _lastCoins + 100) _pending = {coins, frame + 30};
        if (_pending && frame >= _pending->second) {
            _promise.coins = std::max(_promise.coins, _pending->first);
            _pending.reset();
        }
        _promise.coins = std::min(_promise.coins, coins);
        _mostCoins = std::max(_mostCoins, coins);
        _level = _last.value("level", 0);
        _promise.level = std::max(_promise.level, _level);  // Reported only: the older game saves no level.
        _wasAlive = alive;
        _lastCoins = coins;
    }

    Child& _child;
    bool _older;
    std::mt19937& _random;
    Json _last = Json::object();
    Promise _promise;
    int _aimed = 0;
    int _level = 0, _lastCoins = 0, _mostCoins = 0;
    int _bossWonAt = -1;
    bool _wasAlive = false;
    bool _isFirst = true;
    std::optional<std::pair<int, int>> _pending;  // Coins, and the frame from which they are promised.
};

// Where a kill may fall, by the interface's node; an empty list is anywhere. The older game reports no node, so there
// the kill falls anywhere.
const std::vector<std::vector<std::string>> kPlaces = {
    {}, {"Game", "Tutorial"}, {"Victory"}, {"Revive"}, {"Main"}, {"Shop"}, {"FortuneWheel"}, {"Missions", "Trophies"},
};

bool IsAt(const Json& state, const std::vector<std::string>& places) {
    return places.empty() || !state.contains("node") ||
           std::ranges::find(places, state["node"].get<std::string>()) != places.end();
}

// Files of the folder that have to parse; adds what fails to `losses`.
void CheckFiles(const fs::path& folder, bool older, KillReport& report, std::vector<std::string>& losses) {
    std::vector<std::string> names = {"prefs.json"};
    if (older) names = {"prefs.json", "ShopInfo.json", "OptionsInfo.json"};
    for (const std::string& name : names) {
        const std::optional<std::string> text = Files::Read(folder / name);
        if (!text) continue;
        ++report.files;
        const Json json = Json::parse(*text, nullptr, false);
        if (json.is_object()) {
            ++report.validFiles;
        } else {
            losses.push_back(name + " does not parse");
        }
    }
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().string().find(".damaged") != std::string::npos)
            losses.push_back(entry.path().filename().string() + " was set aside");
    }
}

// A shortfall is a loss; more than was promised, where the promise is exact, is something paid twice.
void Compare(const char* what, int held, int promised, bool isExact, std::vector<std::string>& losses) {
    if (held < promised) losses.push_back(fmt::format("{} {} < {}", what, held, promised));
    if (isExact && held > promised) losses.push_back(fmt::format("{} {} > {}: paid twice", what, held, promised));
}

}  // namespace

KillReport RunKills(const KillOptions& options) {
    signal(SIGPIPE, SIG_IGN);  // A write to a child that has just been killed.
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    KillReport report;
    for (int run = 0; run < options.runs && elapsed() < options.seconds; ++run) {
        const unsigned seed = options.seed + static_cast<unsigned>(run);
        std::mt19937 random(seed);
        const fs::path folder = fs::temp_directory_path() / fmt::format("arvend-kills-{}-{}", getpid(), seed);
        fs::remove_all(folder);
        fs::create_directories(folder);
        Files::WriteAtomically(folder / (options.older ? "ShopInfo.json" : "prefs.json"),
                               options.older ? kOlderShop : kMainSave);

        Promise promised;
        Json killedAt;
        int commands = 0;
        bool isExact = false;
        int mostCoins = 0;
        std::vector<std::string> losses;
        {
            Child child(options, folder, seed);
            Player player(child, options.older, random);
            player.Ask("step 1");
            if (!options.older) promised = MainOnDisk(Json::parse(kMainSave), {{"level", 8}, {"coins", 3000}});
            // After a random number of moves, the next moment at a random kind of place.
            const int killAt = 20 + static_cast<int>(random() % static_cast<unsigned>(options.longestRun));
            const std::vector<std::string>& places = kPlaces.at(random() % kPlaces.size());
            for (; commands < killAt; ++commands) player.Act(false);
            for (int more = 0; more < options.longestRun && !IsAt(player.last(), places); ++more, ++commands)
                player.Act(false);
            killedAt = player.last();
            isExact = player.Act(true);
            mostCoins = player.mostCoins();
            const Promise& learned = player.promise();
            promised = {.level = learned.level,
                        .coins = learned.coins,
                        .upgrades = promised.upgrades + learned.upgrades,
                        .helmets = std::max(promised.helmets, 2) + learned.helmets,
                        .claims = promised.claims + learned.claims,
                        .trophies = promised.trophies + learned.trophies,
                        .isBossWon = learned.isBossWon};
        }

        Child again(options, folder, seed + 1);
        const Json state = again.Ask("step 2");
        CheckFiles(folder, options.older, report, losses);
        if (options.older) {
            // What the older game's files hold of the coins is known only between the last saved moment and the most
            // that was shown.
            const int coins = state.value("coins", 0);
            Compare("coins", coins, promised.coins, false, losses);
            if (isExact && coins > std::max(mostCoins, promised.coins))
                losses.push_back(fmt::format("coins {} > {} shown at most: paid twice", coins, mostCoins));
        } else {
            const std::optional<std::string> text = Files::Read(folder / "prefs.json");
            const Json store = text ? Json::parse(*text, nullptr, false) : Json::object();
            const Promise held = MainOnDisk(store.is_object() ? store : Json::object(), state);
            Compare("coins", held.coins, promised.coins, isExact, losses);
            Compare("level", held.level, promised.level, isExact, losses);
            // Of the same level; on a later one, its boss may still be to come.
            if (held.level == promised.level)
                Compare("bosses won on the level", held.isBossWon, promised.isBossWon, isExact, losses);
            Compare("upgrades", held.upgrades, promised.upgrades, isExact, losses);
            Compare("helmets", held.helmets, promised.helmets, isExact, losses);
            Compare("claims", held.claims, promised.claims, isExact, losses);
            Compare("trophies", held.trophies, promised.trophies, isExact, losses);
        }
        again.Kill();
        fs::remove_all(folder);

        ++report.runs;
        fmt::print("run {} (seed {}): killed after {} commands at frame {} ({})", run, seed, commands,
                   killedAt.value("frame", 0), isExact ? "standing still" : "playing on");
        if (options.older) {
            fmt::print(", in level {}; promised coins {}", killedAt.value("level", 0), promised.coins);
        } else {
            fmt::print(" on {}; promised level {}{}, coins {}, upgrades {}, helmets {}, claims {}, trophies {}",
                       killedAt.value("node", "?"), promised.level, promised.isBossWon ? " (its boss won)" : "",
                       promised.coins, promised.upgrades, promised.helmets, promised.claims, promised.trophies);
        }
        fmt::print("{}\n", losses.empty() ? "" : ": LOST");
        for (const std::string& loss : losses) report.losses.push_back(fmt::format("seed {}: {}", seed, loss));
    }
    return report;
}
