// A world without looks, with just the parts and the wiring that the rules of the fight need.
local e = import 'lib/events.libsonnet';
local m = import 'lib/motion.libsonnet';
local c = import 'lib/wiring.libsonnet';

{
  object(name, components=[], children=[], position=[0, 0, 0]):: {
    name: name,
    components: components,
    children: children,
    position: position,
  },

  // The components of an entity's view, whose named parts are the objects of those names.
  view(proto, parts):: [
    { type: 'EntityLink' },
    { type: 'CreateEntProto', _proto: proto },
    { type: 'PreAfterLink_FlagDeadDontDestroy' },
    { type: 'GameObjProvider', _goDict: { [part]: part for part in parts } },
  ],

  enemy(name, proto, components=[], children=[], land=[0, 50, 0])::
    $.object(name, $.view(proto, ['Size', 'LandPoint', 'TimescalePoint', 'Cam_Enemy_Perfect', 'Anim_Dead']) + components, [
      $.object('Size', children=[$.object('LandPoint', position=land), $.object('TimescalePoint', position=[0, 165, 0])]),
      $.object('Cam_Enemy_Perfect', [m.camera()]),
      $.object('Anim_Dead', [m.timeline([], duration=1)]),
    ] + children),

  planets(count):: [$.enemy('Planet' + i, 'Enemy001') for i in std.range(1, count)],

  boss:: $.enemy('Boss', 'Enemy_Boss001', [
    { type: 'BossHands_MBeh', _gameEntProvider: e.linked(), _moveSec: 0.2, _directorHands: 'Hands' },
    e.view.own([e.its.handsStep([c.command('BossHands_OnStepI', { _bossHands: '.' })])]),
    e.view.commands([e.continued([c.command('BossHands_OnContinueBegin', { _bossHands: '.' })])]),
  ], [$.object('Hands', [m.timeline([m.mark('Hands_Normalized', [0, 1])], duration=1.5)])]),

  // Every second level also gets the giant and his chest.
  level(enemies):: {
    objects: [$.object('Level', [
      { type: 'CreateEntList' },
      { type: 'GamePosRoot_MBeh' },
      {
        type: 'CurMapService_MBeh',
        _enemies: [enemy.name for enemy in enemies],
        _megaBoss_Command: c.command('TryAddMegaBoss', { _resIds_Megaboss: ['Giant'], _resId_Chest: 'Chest', _parent: '.' }),
      },
    ], enemies)],
  },
}
