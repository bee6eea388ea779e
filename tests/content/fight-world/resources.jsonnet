local e = import 'lib/events.libsonnet';
local m = import 'lib/motion.libsonnet';
local c = import 'lib/wiring.libsonnet';
local p = import 'parts.libsonnet';

local giant(name, fields={}) = c.command('MegaBoss_' + name, { _megaBoss: 'Giant' } + fields);
local shouldDie(value) = giant('SetPlayerShouldDie', { _value: value });
local giveTurnBack = giant('Timeline_SwitchTurn_BattleBegin');
local dodge = c.command('Switch_GameState_Turn_Commands', { _commands: { MegaBoss: shouldDie(false) } });
local list = { type: 'CreateEntList' };

{
  Giant: p.enemy('Giant', 'Enemy_MegaBoss001', [
    list,
    { type: 'MegaBoss_MBeh' },
    e.view.own([e.its.focused([giveTurnBack]), e.its.attacks([shouldDie(true), c.timeline('Attack')])]),
    e.view.commands([
      e.hitRegular([dodge]),
      e.hitPerfect([dodge]),
      e.continued([c.stopTimeline('Attack'), shouldDie(false)]),
      e.wonArena([c.command('Service_Cmd_GameWinEnd')]),
    ]),
  ], [p.object('Attack', [m.timeline([m.signals([
    m.signal(0.2, giant('Timeline_BattleBegin')),
    m.signal(0.5, giant('Timeline_CheckPlayerDead')),
    m.signal(0.8, giveTurnBack),
  ])], duration=1)])], land=[0, 50, 80]),

  Chest: p.enemy('Chest', 'Enemy_Chest001', [list], land=[0, 0, 80]),
}
