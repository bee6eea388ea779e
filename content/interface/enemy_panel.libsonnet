// The level's chain at the top of the game screen: a row of planets that go dark one by one, then the boss's hit points.
local parts = import 'interface/parts.libsonnet';
local e = import 'lib/events.libsonnet';
local motion = import 'lib/motion.libsonnet';
local n = import 'lib/navigation.libsonnet';
local w = import 'lib/widgets.libsonnet';
local c = import 'lib/wiring.libsonnet';

local planetCount = 12;
local hues = [w.colors.blue, w.colors.orange, w.colors.green, w.colors.purple, w.colors.yellow];
local beaten = '#4a4680';

local planet(i) =
  local alive = hues[i % std.length(hues)];
  w.node('Planet' + i, 26) + w.holding([
    w.card('Ball', [
      w.disc('Crater', w.faded(w.colors.ink, 0.25), 7) + w.at('center', 3, -3),
      w.disc('Shine', '#ffffff80', 5) + w.at('center', -4, 4),
    ], w.colors.white) + w.fill() + w.styled({ color: alive, cornerRadius: w.round, borderWidth: 2.5 }),
  ]) + w.with([
    motion.timeline([motion.animate('Ball', motion.play(motion.clip([
      motion.key(0, { '.': { scale: 1, 'Image.color': w.colors.white } }),
      motion.key(0.12, { '.': { scale: 1.6, 'Image.color': w.colors.white } }, 'OutQuad'),
      motion.key(0.4, { '.': { scale: 1, 'Image.color': beaten } }, 'InOutQuad'),
    ])))], realTime=true),
    { type: 'EnemyInfo_PlanetView_MBeh', _anim_Dead: '.', _icon: 'Ball', _color_Alive: alive, _color_Dead: beaten },
  ]);

local horn(direction) = w.card('Horn', color='#fff3d0') + w.size(11, 20) + w.at('center', 13 * direction, 15)
                        + w.turned(-28 * direction) + w.styled({ borderWidth: 2.5 });
local eye(direction) = w.box('Eye', w.colors.white, 3) + w.size(10, 6) + w.at('center', 6.5 * direction, 2) + w.turned(24 * direction);
local boss = w.node('Boss', 38) + w.holding([
  horn(-1),
  horn(1),
  w.card('Head', [eye(-1), eye(1), w.box('Mouth', w.colors.ink, 3) + w.size(14, 5) + w.at('center', 0, -8)], w.colors.red)
  + w.fill() + w.styled({ cornerRadius: w.round }),
]) + w.with([{ type: 'EnemyInfo_BossView_MBeh' }, parts.bump('BossBump', '.', 1.5)]);

local hitPoints = w.bar('BossHp', w.colors.red, width=230) + w.hidden + w.with([
  e.its.hpFraction([c.setFill('Fill', 'BossHpLeft'), c.timeline('BossBump')])
  + e.id('BossHpLeft'),
]);

// The row closes up by itself as icons come and go, so the panel's commands need only draw the eye.
n.view('EnemyPanel', show={ seconds: 0.3, fade: true, slide: [0, 0.08] }, children=[
  // The chain's first enemy takes the highest icon in use.
  w.row('Chain', [planet(planetCount - 1 - i) for i in std.range(0, planetCount - 1)] + [boss, hitPoints], spacing=5)
  + w.size(430, 40) + w.at('top', 0, -42) + w.portrait(w.at('top', 0, -62)) + w.with([parts.bump('ChainBump', '.', 1.12)]),
]) + w.with([{
  type: 'EnemyInfo_MBeh',
  _planetIcons: ['Planet' + i for i in std.range(0, planetCount - 1)],
  _icon_Boss: 'Boss',
  _barHp: 'BossHp',
  _subHp: 'BossHpLeft',
  _command_PlanetsShow: c.timeline('ChainBump'),
  _command_BossIcons_Show: c.timeline('BossBump'),
  _command_FromPlanetsToBoss: c.timeline('ChainBump'),
  _command_Hide: c.hideView('EnemyPanel'),
  _uiView: '.',
  _keepRestoreParent: '.',
}])
