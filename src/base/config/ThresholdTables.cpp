/*
 * Answers queries to step tables by level, coin amount or plain integer key. Each getter hands
 * FindRow its rows and the member that holds their key, then reads the answer from the row found,
 * or gives its default when no row fits, as with an empty table.
 */
#include "base/config/ThresholdTables.h"

namespace {

// Scans from the back, so the first hit is the last row written that fits: with keys 1, 5 and 10,
// a query of 7 gives the row of 5. Of two rows with the same key, the later one wins.
template <class Row>
const Row* FindRow(const std::vector<Row>& rows, int Row::*key, int query) {
    const auto found = std::find_if(rows.rbegin(), rows.rend(), [&](const Row& row) { return row.*key <= query; });
    return found == rows.rend() ? nullptr : &*found;
}

}  // namespace

int ChestCoins_SObj::GetCoins(int levelI, bool isPerfect) const {
    const auto* row = FindRow(_coins, &LevelToChestCoins::LevelI, levelI);
    if (!row) return 1;
    return isPerfect ? row->Coins_HitPerfect : row->Coins_HitRegular;
}

int CoinParticlesConfig_SObj::GetVisualCoinCount(int realCoinsCount) const {
    const auto* row = FindRow(_coins, &CoinsToVisualCoins::CoinsCount, realCoinsCount);
    return row ? row->VisualCount : 1;
}

int IntToInt_SObj::FindValue(int key, int defaultValue) const {
    const auto* row = FindRow(_items, &IntToInt::Key, key);
    return row ? row->Value : defaultValue;
}

float EquipLevel_To_EquipPowerDiff_SObj::GetValue(int levelI) const {
    const auto* row = FindRow(_values, &EquipLevel_To_EquipPowerDiff::LevelI, levelI);
    return row ? row->PowerDiff : 0;
}

// The pointer leads into the table's own row, so it must not be kept past a change to the table.
const std::vector<int>* LevelToFortuneWheelCoins_SObj::GetCoinList(int levelI) const {
    const auto* row = FindRow(_coins, &LevelToCoinList::LevelI, levelI);
    return row ? &row->Coins : nullptr;
}

int LevelToRating_SObj::GetRating(int levelI) const {
    const auto* row = FindRow(_ratings, &LevelToRating::LevelI, levelI);
    return row ? row->Rating : 1;
}

std::string LevelToRating_SObj::GetMessage(int levelI) const {
    const auto* row = FindRow(_ratings, &LevelToRating::LevelI, levelI);
    return row ? row->Message : "";
}
