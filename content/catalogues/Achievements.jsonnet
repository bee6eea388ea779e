// The missions, roughly in the order they are met. A mission's name is its key in the saves.
local economy = import 'config/economy.libsonnet';

// Each pays by the level at which a steady player meets it.
local mission(name, condition, target, coins) = {
  _params: [
    { type: 'EntParam_Achieve_SaveId', SaveId: 'Mission_%s_%d' % [name, target] },
    condition { _compareOp: 'GE', _valueB: target },
    { type: 'EntParam_Coins', _value: coins },
  ],
};
local level(number) = mission('Level', { type: 'EntParam_Achieve_OnLevelI' }, number, economy.takings(0.75, number));
local bosses(count) = mission('Bosses', { type: 'EntParam_BossDeadCount' }, count, economy.takings(0.5, 1.5 * count));
local giants(count) = mission('MegaBosses', { type: 'EntParam_MegaBossDeadCount' }, count, economy.takings(0.5, 2 * count));
local upgrade(group, level) = mission(group,
                                      { type: 'EntParam_Achieve_OnEquipLevelI', _equipGroup: group },
                                      level,
                                      economy.takings(0.3, economy.equipLevelMetAt(level)));
local upgrades(level) = [upgrade(group, level) for group in ['Arm', 'Shoulder', 'Leg']];

{
  type: 'AchieveService_SSObj',
  // An upgrade mission counts the upgrades bought: the cards number the levels from 1, so a count of levels would be
  // off by one.
  _format_OnEquipLevelI_Arm: '#Upgrade_Arm_N_Times',
  _format_OnEquipLevelI_Shoulder: '#Upgrade_Shoulder_N_Times',
  _format_OnEquipLevelI_Leg: '#Upgrade_Leg_N_Times',
  _achieveEntConfigs: std.flattenArrays([
    [level(1), upgrade('Arm', 2), bosses(2), giants(2), upgrade('Shoulder', 3), upgrade('Leg', 4), level(5), bosses(5)],
    [level(10), giants(5)] + upgrades(8) + [bosses(10)],
    [level(20), giants(10)] + upgrades(12),
    [level(30), bosses(20), giants(20), level(40), level(50)] + upgrades(20),
    [level(75), bosses(50), level(100), giants(50)] + upgrades(30),
    [level(150), bosses(100), level(200), giants(100), level(250), level(300)],
  ]),
}
