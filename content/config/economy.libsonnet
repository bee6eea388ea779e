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

local priceBase = 12;
local priceRate = 1.1375;
local price(equipLevel) = if equipLevel <= 1 then priceBase else priceBase * std.pow(priceRate, equipLevel);

{
  // So many times what an average level brings in, around that level.
  takings(levels, levelI):: tidy(levels * 2 * loot(levelI)),
  // The level by whose end a player who spends all his loot on upgrades, the cheapest first, has a piece at that
  // level, with the other two one short of it. What an average level brings in adds up to a geometric sum.
  equipLevelMetAt(equipLevel)::
    local cost = price(equipLevel) + 3 * std.foldl(function(sum, l) sum + price(l), std.range(1, equipLevel - 1), 0);
    std.max(0, std.ceil(std.log(cost * (lootRate - 1) / (2 * lootBase * lootRate) + 1) / std.log(lootRate)) - 1),

  // A piece's price grows by 13.75 % with each of its levels and its power by 15.5 %, while loot grows by 2.5 % a
  // level. So a player who spends his loot on upgrades buys one or two after every level at first and about three in
  // five levels from level 100, and from level 10 each adds 3 to 5 % to the hero's power. Since a piece changes its
  // look every ten of its levels, the armour changes near levels 12, 40 and 80, and every fifty levels after that. Enemies grow by 2.9 % a level: a player who
  // buys keeps ahead of them for hundreds of levels, and one who never buys soon cannot.
  _coins_Loot_Base: lootBase,
  _coins_Loot_Enemy_Mult: lootRate,
  _equip_Price_Base: priceBase,
  _equip_Price_Mult: priceRate,
  // An offer for an advertisement would hold that piece back until one is watched.
  _equip_Price_FreeEachN: 1000,

  _power_Player_Base: 100,
  _equip_Power_Base: 35,
  _equip_Power_Mult: 1.155,
  _power_Enemy_Base: 135,
  _power_Enemy_Mult: 1.029,
  _power_Enemy_Mult2: 1,

  // Nothing beyond the formula.
  _powerDiffs: {
    type: 'EquipLevel_To_EquipPowerDiff_SObj',
    _values: [{ LevelI: 0, PowerDiff: 0 }],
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
