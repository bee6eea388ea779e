/*
 * Simulates players who aim well but tap with a random error, and prints how hard and how
 * rewarding the levels turn out for them. Play repeats PlayAttempt until a level is won, then
 * shops and keeps one record for the level. PlayAttempt watches the game frame by frame and hands
 * over to Blow when the needle moves; Blow foresees the needle's path, picks a moment and taps.
 * These steps fill the same CurveLevel in turn, so their order decides what each figure means.
 * PrintCurve works afterwards on the finished records alone.
 */
#include "soak/ProgressCurve.h"

#include <fmt/format.h>
#include <algorithm>
#include <functional>
#include <map>
#include <ranges>
#include <set>

#include "base/ids/EntIds.h"
#include "fight/EntityLookups.h"
#include "fight/bar/PowerBar.h"
#include "meta/Upgrades.h"
#include "platform/scene/Screen.h"
#include "platform/time/Clock.h"

namespace {

constexpr float kReactionSeconds = 0.5f;  // He lets the bar settle before he takes aim.
constexpr int kStepsInFrame = 16;         // Of his eye, which follows the needle between frames.
constexpr std::array kGroups = {"Arm", "Shoulder", "Leg"};

// The service has to be set before this is called, which PlayAttempt tests first. One of another
// type throws std::bad_cast.
PowerBar_Service_MBeh& Bar(Contexts& contexts) {
    return dynamic_cast<PowerBar_Service_MBeh&>(*contexts.Services.PowerBar);
}
PowerBar_Mover_MBeh& Needle(Contexts& contexts) { return *Bar(contexts)._pointerAngle->Cmd()._powerBarMover; }

// Where a needle at that value would land, judged as the game judges a tap.
HitResult ZoneAt(Contexts& contexts, float value) {
    const CfCmd_PowerBarValue_ToPointerAngle& pointer = Bar(contexts)._pointerAngle->Cmd();
    const float angle = ui::CircleArc::ToRingAngle(
        Math::Lerp(pointer._angleLeft, pointer._angleRight, Needle(contexts)._curve.Evaluate(value)));
    // From the last zone to the first, so where two overlap the later one in the list decides.
    for (const Ref<PowerBar_Zone_MBeh>& zone : Bar(contexts)._zones | std::views::reverse) {
        if (zone->object().activeSelf() && zone->IsHit(angle)) return zone->HitResult;
    }
    // No active zone lies there. AimAt's callers want Perfect or Regular, so to them this is a gap
    // between passes.
    return HitResult::Undefined;
}

// The share of the whole bar that the zones of that result take.
double ShareOf(Contexts& contexts, HitResult result) {
    // Two active zones of 0.1 each on a parent arc of 0.5 give 0.4. Inactive zones add nothing.
    double arc = 0;
    for (const Ref<PowerBar_Zone_MBeh>& zone : Bar(contexts)._zones) {
        if (zone->object().activeSelf() && zone->HitResult == result) arc += zone->CalcArcNormalized();
    }
    return arc / Bar(contexts)._zoneParentDefault->CalcArcNormalized();
}

// The needle's value at each coming frame, from the frame in view, as the game moves it.
std::vector<float> Foresee(float value, int direction, float speed, int frames) {
    // The value in view comes first, so the list has one entry more than `frames`, and AimAt can
    // interpolate between neighbours.
    std::vector<float> values{value};
    for (int i = 0; i < frames; ++i) {
        // The turn comes before the move, and the clamp cuts off any overshoot: at 0.1 a frame,
        // 0.95 going up is followed by 1, 0.9 and 0.8.
        if (value >= 1) direction = -1;
        if (value <= 0) direction = 1;
        value = Math::Clamp01(value + speed * (Driver::kFrameSeconds * static_cast<float>(direction)));
        values.push_back(value);
    }
    return values;
}

// The middle, in seconds from the frame in view, of the needle's first whole pass through a wanted zone that begins
// no earlier than `earliest`; a negative number when there is none.
double AimAt(Contexts& contexts, const std::vector<float>& values, double earliest,
             const std::function<bool(HitResult)>& wanted) {
    const double step = Driver::kFrameSeconds / kStepsInFrame;
    double begin = -1;
    bool wasIn = true;  // A pass that is under way already would be cut short.
    for (size_t frame = 0; frame + 1 < values.size(); ++frame) {
        for (int i = 0; i < kStepsInFrame; ++i) {
            const double t = (static_cast<double>(frame) * kStepsInFrame + i) * step;
            const float value = Math::Lerp(values[frame], values[frame + 1], static_cast<float>(i) / kStepsInFrame);
            const bool isIn = wanted(ZoneAt(contexts, value));
            // A pass counts only from its entry. One entered before `earliest` is skipped whole,
            // even if the needle is still inside at that time, because wasIn is then already true.
            if (isIn && !wasIn && begin < 0 && t >= earliest) begin = t;
            // Entered at 0.60 s and left at 0.64 s, the zone is aimed at for 0.62 s. A pass that
            // is still open when the values run out gives -1 instead.
            if (!isIn && begin >= 0) return (begin + t) / 2;
            wasIn = isIn;
        }
    }
    return -1;
}

// Drops everything but digits, so "1,250" reads as 1250. Text without a digit gives -1, which
// CheapestCard passes over as no price in coins.
int ParseCoins(const std::string& text) {
    std::string digits;
    std::ranges::copy_if(text, std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    return digits.empty() ? -1 : std::stoi(digits);
}

// This order is the index into a level's pieces and looks, and PrintCurve prints its arm, shoulder
// and leg columns by the same index.
constexpr std::array kPieces = {Equip_Group::Arm, Equip_Group::Shoulder, Equip_Group::Leg};

float EquipmentPower(Contexts& contexts) {
    float power = 0;
    for (const Equip_Group group : kPieces) {
        power += PlayerEquipment(contexts, group).equip_PowerDiff().Value;
    }
    return power;
}

}  // namespace

const std::vector<CurvePlayer>& CurvePlayer::All() {
    // The first two share a spread of 80 ms and differ only in buying, so comparing their curves
    // shows what upgrades are worth; the third buys as well but errs by 25 ms.
    static const std::vector<CurvePlayer> players = {
        {"casual", 0.080f, true}, {"frugal", 0.080f, false}, {"skilled", 0.025f, true}};
    return players;
}

CurveRun::CurveRun(Driver& driver, const CurvePlayer& player, unsigned seed)
    : _driver(driver), _bot(driver), _player(player), _random(seed) {}

std::vector<CurveLevel> CurveRun::Play(int levels, int maxAttempts) {
    std::vector<CurveLevel> played;
    _bot.ReachMenu();
    while (GameState::Read().level < levels) {
        CurveLevel level;
        // Read before the fight, because the number has moved on by the time the loop tests it
        // again. It counts from 0; PrintCurve adds 1.
        level.levelI = GameState::Read().level;
        level.isBossLevel = _contexts.gameState.level_CurData().LevelType == LevelType::Boss;
        // Taken before the first attempt, so `earned` also holds whatever lost attempts brought in
        // or cost.
        const int coins = GameState::Read().coins;
        do {
            // With maxAttempts 3, the fourth count returns before a fourth attempt starts. The
            // level that was not won is left out of the result.
            if (++level.attempts > maxAttempts) return played;
        } while (!PlayAttempt(level));
        // The time of the win, before the waiting and shopping. PrintCurve compares it with 3600
        // to pick out the first hour.
        level.clock = Clock::unscaledTime();
        _bot.Click("Victory_Ok");
        _bot.AwaitNode("Main");
        _bot.Wait(1);
        // Has to be measured before Shop, which lowers the balance. What is read after Shop
        // describes the player as he enters the next level.
        level.earned = GameState::Read().coins - coins;
        Shop(level);
        level.held = GameState::Read().coins;
        level.power = GameState::Read().power;
        level.equipment = EquipmentPower(_contexts);
        for (size_t i = 0; i < kPieces.size(); ++i) {
            const GameEntity& piece = PlayerEquipment(_contexts, kPieces[i]);
            level.pieces[i] = piece.equip_LevelI().Value;
            level.looks[i] = piece.equip_VisualLevelI().Value;
        }
        Bot::RequireNoErrors();
        Driver::ForgetCaptures();
        played.push_back(std::move(level));
    }
    return played;
}

// True on victory, false when the game is back on the main menu without one. A revival is always
// taken and belongs to the same attempt, so it does not raise the number of tries.
bool CurveRun::PlayAttempt(CurveLevel& level) {
    constexpr float kLongestAttempt = 900;
    _bot.StartLevel();
    const double start = Clock::unscaledTime();
    // The same enemy is seen on many frames; the pair of type and index makes it count once.
    std::set<std::pair<std::string, int>> met;
    for (;;) {
        if (Clock::unscaledTime() - start > kLongestAttempt) throw Error("An attempt did not end");
        const GameState state = GameState::Read();
        if (state.enemy) met.emplace(state.enemy->type, state.enemy->index);
        if (state.node == "Main") return false;
        if (state.node == "Revive") {
            _bot.Click("Revive_Ad");
            _bot.Await("the fight", [] { return GameState::Read().node != "Revive"; });
        } else if (state.node == "Victory") {
            level.seconds = Clock::unscaledTime() - start;
            // Added only on a win, so enemies of lost attempts are not counted. The taps and zone
            // shares that Blow records do add up over every attempt at the level.
            for (const auto& [type, index] : met) {
                level.bosses += type == EnemyTypeIds::Boss;
                level.giants += type == EnemyTypeIds::MegaBoss;
                level.chests += type == EnemyTypeIds::Chest;
            }
            // The service is tested before Needle dereferences it, so the order of these
            // conditions matters.
            return true;
        } else if (state.isBarOn && _contexts.Services.PowerBar && Needle(_contexts).IsMoving) {
            Blow(level);
        } else {
            _driver.Step();
        }
    }
}

void CurveRun::Blow(CurveLevel& level) {
    const double barOn = Clock::unscaledTime();
    // One frame more shows which way the needle swings.
    const float before = Needle(_contexts)._valueNormalized;
    _driver.Step();
    // The bar may have gone in that one frame. PlayAttempt then reads the state afresh, and no tap
    // is recorded.
    if (!GameState::Read().isBarOn || !Needle(_contexts).IsMoving) return;
    const float now = Needle(_contexts)._valueNormalized;
    // At the lower end the needle can only rise. At the upper end a rising needle still gives 1,
    // and Foresee turns it there.
    const int direction = now > before || now <= 0 ? 1 : -1;
    const float speed = Needle(_contexts).speed();
    // Looks past the reaction time by three full swings of the needle, each 1 / speed seconds
    // long: at speed 1.5 that is 0.5 + 2 = 2.5 s.
    const int horizon = Math::RoundToInt((kReactionSeconds + 3 / speed) / Driver::kFrameSeconds);
    const std::vector<float> values = Foresee(now, direction, speed, horizon);

    const GameState state = GameState::Read();
    const bool isDefence = state.enemy->type == EnemyTypeIds::MegaBoss && state.turn == Turn::MegaBoss;
    // AimAt counts from the frame in view, so the time already spent since the bar was seen comes
    // off: 0.02 s later, 0.48 s remain.
    const double earliest = kReactionSeconds - (Clock::unscaledTime() - barOn);
    // The perfect zone where there is one that can be met, else any blow that lands. On the giant's turn either end
    // of the bar dodges, and his perfect spots are worth no more.
    double aim = -1;
    if (!isDefence) aim = AimAt(_contexts, values, earliest, [](HitResult zone) { return zone == HitResult::Perfect; });
    if (aim < 0) {
        aim = AimAt(_contexts, values, earliest,
                    [](HitResult zone) { return zone == HitResult::Perfect || zone == HitResult::Regular; });
    }
    // No whole pass was found, so he taps once he has reacted, wherever the needle is then.
    if (aim < 0) aim = earliest;

    // The distribution needs a spread above 0.
    const double error =
        _player.spreadSeconds > 0 ? std::normal_distribution<double>(0, _player.spreadSeconds)(_random) : 0;
    const double tap = aim + error;
    // A tap falls on a whole frame. With frames of 1/60 s, an aim of 0.62 s and an error of -0.08
    // s give 32.4, so 32 frames; a time below 0 means at once.
    const int frames = std::max(0, static_cast<int>(std::lround(tap / Driver::kFrameSeconds)));
    for (int i = 0; i < frames; ++i) {
        _driver.Step();
        if (!GameState::Read().isBarOn) return;
    }

    // Read before the tap, while the state still shows the zone under the needle and the enemy
    // that the blow is meant for.
    const GameState judged = GameState::Read();
    ++level.taps[static_cast<size_t>(judged.zone)];
    const std::string& type = judged.enemy->type;
    // The giant's own turn and chests stay out of the zone shares, though their taps are counted
    // above. PrintCurve divides the sums by `blows` to get the mean share.
    if (!isDefence && type != EnemyTypeIds::Chest) {
        const auto foe = type == EnemyTypeIds::Regular ? CurveLevel::kPlanet
                         : type == EnemyTypeIds::Boss  ? CurveLevel::kBoss
                                                       : CurveLevel::kGiant;
        level.safe[foe] += ShareOf(_contexts, HitResult::Regular);
        level.perfect[foe] += ShareOf(_contexts, HitResult::Perfect);
        ++level.blows[foe];
    }
    _driver.Tap(Screen::current().size() * 0.5f);
}

namespace {

// The cheapest upgrade that is sold for coins, and its price; 0 when there is none.
std::pair<int, std::string> CheapestCard() {
    std::pair<int, std::string> cheapest{0, ""};
    for (const char* group : kGroups) {
        const std::optional<ui::Widget> price = Driver::FindWidget(std::string("Price_") + group);
        if (!price || !Bot::CanClick(std::string("Buy_") + group)) continue;
        const int coins = ParseCoins(price->text);
        // On equal prices the earlier card stays: 120, 90 and 90 give the shoulder for 90.
        if (coins > 0 && (cheapest.first == 0 || coins < cheapest.first)) cheapest = {coins, group};
    }
    return cheapest;
}

}  // namespace

void CurveRun::Shop(CurveLevel& level) {
    level.won = GameState::Read().coins;
    // Both are set here so that a player who never buys still has a price to compare with the
    // coins he holds.
    level.cheapest = level.cheapestAfter = CheapestCard().first;
    if (!_player.buys) return;
    for (;;) {
        const int coins = GameState::Read().coins;
        const auto [price, group] = CheapestCard();
        // Updated before the test below, so on return it holds the price of the card that he could
        // not afford, or 0 when none is sold for coins.
        level.cheapestAfter = price;
        if (price == 0 || price > coins) return;

        const float power = GameState::Read().power;
        _bot.Click("Buy_" + group);
        _bot.Wait(0.5f);
        _bot.Await("the main menu", [&] {
            if (GameState::Read().node != "Main") _driver.Press(Key::Escape);
            return Bot::CanClick("Open_Settings");
        });
        _bot.Wait(0.3f);
        const float after = GameState::Read().power;
        // A purchase that changes nothing would distort the curve unnoticed, so the run stops
        // here.
        if (after <= power) throw Error(fmt::format("Buying the {} for {} coins added no power", group, price));
        // Relative to the power before: from 200 to 210 is 0.05, which PrintCurve shows as 5.0.
        level.gains.push_back(after / power - 1);
        // Taken from the balance, not from the price on the card.
        level.spent += coins - GameState::Read().coins;
    }
}

namespace {

// Points into the runs given to PrintCurve, which have to stay unchanged while the bands are in
// use.
struct Band {
    std::vector<const CurveLevel*> levels;
    std::vector<const CurveLevel*> lasts;  // Of each run.
};

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    // With an even number of values this is the upper of the middle two: 3 for 1, 2, 3, 4.
    return values[values.size() / 2];
}

double Share(double part, double whole) { return whole > 0 ? 100 * part / whole : 0; }

// A price of 0 means that nothing is sold for coins, which is not a shortage; nor is having
// exactly the price.
bool IsShort(int coins, int cheapest) { return cheapest > 0 && coins < cheapest; }

}  // namespace

void PrintCurve(const CurvePlayer& player, const std::vector<std::vector<CurveLevel>>& runs) {
    std::map<int, Band> bands;
    for (const std::vector<CurveLevel>& run : runs) {
        std::map<int, const CurveLevel*> lasts;
        for (const CurveLevel& level : run) {
            bands[level.levelI / 10].levels.push_back(&level);
            // Later levels overwrite earlier ones, which leaves the last level of this run in each
            // band. Indexes 0 to 9 form band 0, printed as 1-10.
            lasts[level.levelI / 10] = &level;
        }
        for (const auto& [band, last] : lasts) bands[band].lasts.push_back(last);
    }

    fmt::print("{}: spread {:.0f} ms, {}, {} runs\n", player.name, 1000 * player.spreadSeconds,
               player.buys ? "buys upgrades" : "never buys", runs.size());
    fmt::print(
        "{:>7} {:>4} {:>5} {:>3} | {:>4} {:>4} {:>4} | {:>4} {:>4} {:>4} | {:>4} {:>4} {:>4} | {:>8} {:>4} | "
        "{:>7} {:>7} {:>7} | {:>5} {:>5} {:>4} | {:>3} {:>3} {:>3} {:>14}\n",
        "levels", "won", "tries", "max", "reg%", "prf%", "mis%", "safe", "boss", "gnt", "prf", "boss", "gnt", "power",
        "eq%", "earned", "spent", "unspent", "gain%", "short", "sec", "arm", "sho", "leg", "looks");
    for (const auto& [band, in] : bands) {
        double attempts = 0, worst = 0, earned = 0, spent = 0;
        std::array<double, 4> taps{};
        std::array<double, CurveLevel::kFoes> safe{}, perfect{}, blows{};
        std::vector<double> seconds;
        // Stays at this value when nobody in the band bought anything, and is then printed as "-".
        double leastGain = 1e9;
        int shortLevels = 0;
        for (const CurveLevel* level : in.levels) {
            attempts += level->attempts;
            worst = std::max(worst, static_cast<double>(level->attempts));
            for (size_t i = 0; i < taps.size(); ++i) taps[i] += level->taps[i];
            for (size_t i = 0; i < safe.size(); ++i) {
                safe[i] += level->safe[i], perfect[i] += level->perfect[i], blows[i] += level->blows[i];
            }
            earned += level->earned, spent += level->spent;
            seconds.push_back(level->seconds);
            for (const float gain : level->gains) leastGain = std::min(leastGain, 100.0 * gain);
            shortLevels += IsShort(level->won, level->cheapest);
        }
        double power = 0, equipment = 0, unspent = 0;
        std::array<double, 3> pieces{}, looks{};
        for (const CurveLevel* last : in.lasts) {
            power += last->power, equipment += last->equipment / last->power, unspent += last->held;
            for (size_t i = 0; i < pieces.size(); ++i) pieces[i] += last->pieces[i], looks[i] += last->looks[i];
        }
        // Counts only the runs that got as far as this band, so the sums per run are not thinned
        // out by those that ended earlier.
        const auto runsIn = static_cast<double>(in.lasts.size());
        const double allTaps = taps[1] + taps[2] + taps[3];
        const auto n = static_cast<double>(in.levels.size());
        fmt::print(
            "{:>3}-{:<3} {:>4} {:>5.2f} {:>3.0f} | {:>4.0f} {:>4.0f} {:>4.1f} | {:>4.0f} {:>4.0f} {:>4.0f} | {:>4.1f} "
            "{:>4.1f} {:>4.1f} | {:>8.0f} {:>4.0f} | {:>7.0f} {:>7.0f} {:>7.0f} | {:>5} {:>4.0f}% {:>4.0f} | "
            "{:>3.0f} {:>3.0f} {:>3.0f} {:>4.1f} {:>4.1f} {:>4.1f}\n",
            10 * band + 1, 10 * band + 10, in.levels.size(), attempts / n, worst,
            Share(taps[static_cast<size_t>(HitResult::Regular)], allTaps),
            Share(taps[static_cast<size_t>(HitResult::Perfect)], allTaps),
            Share(taps[static_cast<size_t>(HitResult::Miss)], allTaps), Share(safe[0], blows[0]),
            Share(safe[1], blows[1]), Share(safe[2], blows[2]), Share(perfect[0], blows[0]),
            Share(perfect[1], blows[1]), Share(perfect[2], blows[2]), power / runsIn, 100 * equipment / runsIn,
            earned / runsIn, spent / runsIn, unspent / runsIn, leastGain < 1e9 ? fmt::format("{:.1f}", leastGain) : "-",
            Share(shortLevels, n), Median(seconds), pieces[0] / runsIn, pieces[1] / runsIn, pieces[2] / runsIn,
            looks[0] / runsIn, looks[1] / runsIn, looks[2] / runsIn);
    }

    // The figures that the tuning is held to.
    int worst = 0, levels = 0, shortWon = 0, shortShopped = 0, perfectEarly = 0, tapsEarly = 0;
    double leastGain = 1e9, leastEquipment = 1e9;
    std::vector<double> hourSeconds;
    int hourBosses = 0, hourGiants = 0, hourChests = 0, hourLookChanges = 0;
    // For each look, the levels by which one piece and all three first wore it, one of each for every run that did.
    std::map<int, std::vector<int>> wornByOne, wornByAll;
    for (const std::vector<CurveLevel>& run : runs) {
        std::array<int, 3> looks{};
        int highest = 0, lowest = 0;
        for (const CurveLevel& level : run) {
            // Fills in looks that were skipped: going from look 1 to 3 at index 11 notes level 12
            // for both 2 and 3.
            for (; highest < std::ranges::max(level.looks); ++highest) {
                wornByOne[highest + 1].push_back(level.levelI + 1);
            }
            // The lowest look among the pieces is the one that all three have reached.
            for (; lowest < std::ranges::min(level.looks); ++lowest) {
                wornByAll[lowest + 1].push_back(level.levelI + 1);
            }
            if (level.clock <= 3600) {
                for (size_t i = 0; i < looks.size(); ++i) hourLookChanges += level.looks[i] != looks[i];
            }
            // Kept up to date past the hour too, so each level is compared with the one before it.
            looks = level.looks;
            ++levels;
            worst = std::max(worst, level.attempts);
            shortWon += IsShort(level.won, level.cheapest);
            shortShopped += IsShort(level.held, level.cheapestAfter);
            if (level.levelI < 20) {
                perfectEarly += level.taps[static_cast<size_t>(HitResult::Perfect)];
                tapsEarly += level.taps[1] + level.taps[2] + level.taps[3];
            }
            // Index 9 is level 10. The early levels are left out of both minimums.
            if (level.levelI >= 9) {
                for (const float gain : level.gains) leastGain = std::min(leastGain, 100.0 * gain);
                leastEquipment = std::min(leastEquipment, 100.0 * level.equipment / level.power);
            }
            if (level.clock <= 3600) {
                hourSeconds.push_back(level.seconds);
                hourBosses += level.bosses, hourGiants += level.giants, hourChests += level.chests;
            }
        }
    }
    const auto runsIn = static_cast<double>(runs.size());
    // Sorted so that the first and last entries are the shortest and longest level.
    std::ranges::sort(hourSeconds);
    fmt::print("most tries at one level {}; perfect blows in levels 1-20 {:.0f}%\n", worst,
               Share(perfectEarly, tapsEarly));
    fmt::print("from level 10: equipment at least {:.0f}% of power, a purchase adds at least {}\n", leastEquipment,
               leastGain < 1e9 ? fmt::format("{:.1f}%", leastGain) : "nothing");
    fmt::print("short of the cheapest upgrade: {:.0f}% of levels when won, {:.0f}% after shopping\n",
               Share(shortWon, levels), Share(shortShopped, levels));
    if (!hourSeconds.empty()) {
        fmt::print(
            "first hour: {:.1f} levels, {:.1f} bosses, {:.1f} giants, {:.1f} chests; a level takes {:.0f} to "
            "{:.0f} s, {:.0f} s in the median; {:.1f} changes of a piece's look\n",
            static_cast<double>(hourSeconds.size()) / runsIn, hourBosses / runsIn, hourGiants / runsIn,
            hourChests / runsIn, hourSeconds.front(), hourSeconds.back(), Median(hourSeconds),
            hourLookChanges / runsIn);
    }
    // The latest of the runs, so that a look counts as reached only when every run reached it.
    const auto latest = [&](const std::vector<int>& levels) {
        // With three runs, levels 12 and 15 print "-", as one run never got there; 12, 15 and 14
        // print 15.
        return levels.size() < runs.size() ? std::string("-") : fmt::format("{}", std::ranges::max(levels));
    };
    fmt::print("looks first worn, by one piece / by all three, the latest of the runs:");
    for (const auto& [look, levels] : wornByOne) {
        // A look that no run wore on all three pieces gets an empty list from operator[], which
        // prints as "-".
        fmt::print("{} {} at {}/{}", look == 1 ? "" : ",", look, latest(levels), latest(wornByAll[look]));
    }
    fmt::print("\n");
}
