// Coins and power over the long run. Rewards and prices are given in "takings", so that they keep their worth at
// every level. docs/progress.md explains the rates.
local lootBase = 20;
local lootRate = 1.025;

local round(x) = std.floor(x + 0.5);
// Two significant digits, the second a 0 or a 5.
local tidy(coins) =
  local step = if coins < 100 then 5 else 5 * std.pow(10, std.length('%d' % coins) - 2);
  round(coins / step) * step;

// What a level's planets drop between them. Bosses and chests about double it.
local loot(levelI) = lootBase * std.pow(lootRate, levelI + 1);
local rowLevels = [5 * i for i in std.range(0, 19)] + [10 * i for i in std.range(10, 50)];

{
  // So many times what an average level brings in, around that level.
  takings(levels, levelI):: tidy(levels * 2 * loot(levelI)),

  _coins_Loot_Base: lootBase,
  _coins_Loot_Enemy_Mult: lootRate,
  _equip_Price_Base: 18,
  _equip_Price_Mult: 1.05,

  _power_Player_Base: 70,
  _equip_Power_Base: 10,
  _equip_Power_Mult: 1.06,
  _power_Enemy_Base: 35,
  _power_Enemy_Mult: 1.0315,
  // From the second level on the enemies reckon with equipment.
  _power_Enemy_Mult2: 2.1,

  // The formula alone would round some of the first upgrades to no gain at all.
  _powerDiffs: {
    type: 'EquipLevel_To_EquipPowerDiff_SObj',
    _values: [{ LevelI: levelI, PowerDiff: levelI } for levelI in std.range(0, 20)],
  },

  // A chest pays for each of its three blows.
  _chest_Coins: {
    type: 'ChestCoins_SObj',
    _coins: [
      { LevelI: levelI, Coins_HitRegular: round(loot(levelI) / 4), Coins_HitPerfect: 2 * self.Coins_HitRegular }
      for levelI in rowLevels
    ],
  },

  // Everybody starts with two helmets. The others come about one every six levels.
  _shop_Helmet_Price: {
    type: 'IntToInt_SObj',
    _items: [{ Key: owned, Value: tidy(50 * std.pow(1.25, owned - 2)) } for owned in std.range(2, 15)],
  },

  _fortuneWheelCoins: {
    type: 'LevelToFortuneWheelCoins_SObj',
    _coins: [
      { LevelI: levelI, Coins: [$.takings(share, levelI) for share in [0.25, 0.6, 0.4, 1.25, 0.25, 0.75, 0.5, 2.5]] }
      for levelI in rowLevels
    ],
  },
}
