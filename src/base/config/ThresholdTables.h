// Tuning that changes in steps. A table answers with its last row whose key is not greater than the query; rows are
// taken in the order written, not sorted.
#pragma once

#include <string>
#include <vector>

#include "platform/content/Asset.h"
#include "schema/services/LevelServices.h"

struct LevelToChestCoins {
    int LevelI = 0;
    int Coins_HitRegular = 0;
    int Coins_HitPerfect = 0;
    FIELDS(LevelI, Coins_HitRegular, Coins_HitPerfect)
};

// The coins that one blow knocks out of a chest; 1 without a row.
struct ChestCoins_SObj : Asset {
    std::vector<LevelToChestCoins> _coins;
    FIELDS(_coins)

    [[nodiscard]] int GetCoins(int levelI, bool isPerfect) const;
};

struct CoinsToVisualCoins {
    int CoinsCount = 0;
    int VisualCount = 0;
    FIELDS(CoinsCount, VisualCount)
};

// How many particles stand for an amount of coins; 1 without a row.
struct CoinParticlesConfig_SObj : Asset {
    std::vector<CoinsToVisualCoins> _coins;
    FIELDS(_coins)

    [[nodiscard]] int GetVisualCoinCount(int realCoinsCount) const;
};

struct IntToInt {
    int Key = 0;
    int Value = 0;
    FIELDS(Key, Value)
};

struct IntToInt_SObj : Asset {
    std::vector<IntToInt> _items;
    FIELDS(_items)

    [[nodiscard]] int FindValue(int key, int defaultValue) const;
};

struct EquipLevel_To_EquipPowerDiff {
    int LevelI = 0;
    float PowerDiff = 0;
    FIELDS(LevelI, PowerDiff)
};

// Power that an equipment level has beyond the formula's; 0 without a row.
struct EquipLevel_To_EquipPowerDiff_SObj : Asset {
    std::vector<EquipLevel_To_EquipPowerDiff> _values;
    FIELDS(_values)

    [[nodiscard]] float GetValue(int levelI) const;
};

struct LevelToCoinList {
    int LevelI = 0;
    std::vector<int> Coins;
    FIELDS(LevelI, Coins)
};

// The prizes on the fortune wheel's sectors; null without a row.
struct LevelToFortuneWheelCoins_SObj : Asset {
    std::vector<LevelToCoinList> _coins;
    FIELDS(_coins)

    [[nodiscard]] const std::vector<int>* GetCoinList(int levelI) const;
};

struct LevelToRating {
    int LevelI = 0;
    int Rating = 0;
    std::string Message;  // A format pattern without arguments, so a brace is written twice.
    FIELDS(LevelI, Rating, Message)
};

// The praise for having come so far; rating 1 and no message without a row.
struct LevelToRating_SObj : Asset, ILevelRatingService {
    std::vector<LevelToRating> _ratings;
    FIELDS(_ratings)

    [[nodiscard]] int GetRating(int levelI) const override;
    [[nodiscard]] std::string GetMessage(int levelI) const override;
};

// The colour of a zone of the power bar.
struct HitResultToColor {
    ::HitResult HitResult = ::HitResult::Undefined;
    ::Color Color;
    FIELDS(HitResult, Color)
};
