// The chest that a giant leaves behind. The game puts its origin on the hero's spot once the giant is dead.
local effects = import 'arena/effects.libsonnet';
local views = import 'arena/views.libsonnet';
local foes = import 'foes/effects.libsonnet';
local e = import 'lib/events.libsonnet';
local motion = import 'lib/motion.libsonnet';
local s = import 'lib/shapes.libsonnet';
local c = import 'lib/wiring.libsonnet';

local gold = '#ffc93c';
local wood = ['#a8552b', '#c26a35'];
local distance = 24;

local vault(radius, width, color) =
  s.extrusion([[radius * std.cos(a), 0.8 * radius * std.sin(a)] for i in std.range(0, 6) for a in [3.14159265 * i / 6]], width, color)
  + s.turn(0, 90, 0);

local box = [s.box([17, 2.7, 11], wood[i % 2], 0.35) + s.at(0, 1.6 + 2.5 * i, 0) for i in [0, 1, 2]] + [
  s.box([2, 8, 11.8], gold, 0.35) + s.at(7.8, 4, 0) + s.mirror,
  s.box([18, 1.2, 12], gold, 0.35) + s.at(0, 0.6, 0),
  s.box([18, 1.1, 12], gold, 0.35) + s.at(0, 7.7, 0),
  s.box([15.5, 0.4, 9.5], '#5a2a18') + s.at(0, 8.1, 0),
  s.dome(4.4, '#ffd84d', 8) + s.at(0, 8.2, 0) + s.scale([1.65, 0.55, 1]) + s.rough(0.1) + s.speckle(0.12) + { glow: 0.6 },
  s.sphere(1, '#ff4d6e', 1) + s.at(-3.5, 10, -1.8) + s.glow,
  s.sphere(0.9, '#4fe0ff', 1) + s.at(3.8, 10, -1) + s.glow,
];
// Measured from the hinge.
local lid = s.group([
  vault(5.6, 17, wood[1]) + s.speckle(0.05),
  vault(6.2, 2, gold) + s.at(7.8, -0.15, 0) + s.mirror,
  vault(6.1, 2.4, gold) + s.at(0, -0.1, 0),
  s.box([13.4, 0.5, 9.4], '#b0243f'),
  s.extrusion([[-2.4, 1.6], [2.4, 1.6], [2.4, -1.8], [0, -3.8], [-2.4, -1.8]], 1.2, gold, 0.3) + s.at(0, 0, -6.3),
  s.sphere(1.3, '#ff4d6e', 1) + s.at(0, -0.5, -6.9) + { glow: 0.7 },
]) + s.at(0, 0, -5.6);

local pose(lidAngle, squash=1, position=[0, 0, 0], tilt=0) = {
  Box: { position: position, rotation: [0, 0, tilt], scale: [2 - squash, squash, 2 - squash] },
  'Box/Lid': { rotation: [lidAngle, 0, 0] },
};
local shut = pose(0);
local flight = 0.45;
local states = motion.animator([
  motion.state('Idle', motion.clip([
    motion.key(0, shut),
    motion.key(0.9, shut),
    motion.key(1.02, pose(9, 1.05, tilt=3)),
    motion.key(1.14, pose(3, 1, tilt=-3)),
    motion.key(1.26, shut),
  ], loop=true)),
  // Out of the giant's belly.
  motion.state('Drop', motion.clip([
    motion.key(0, pose(0, 1, [0, 24, 22], 50)),
    motion.key(0.15, pose(12, 1.1, [0, 26, 13], 25), 'Linear'),
    motion.key(flight, pose(25, 1.1), 'InQuad'),
    motion.key(flight + 0.08, pose(0, 0.75)),
    motion.key(flight + 0.3, shut, 'OutBack'),
  ]), next='Idle'),
  motion.state('Flinch', motion.clip([
    motion.key(0, pose(0, 0.7)),
    motion.key(0.14, pose(38, 1.12, [0, 2, 0], -6), 'OutQuad'),
    motion.key(0.36, pose(0, 0.9), 'InQuad'),
    motion.key(0.48, shut),
  ]), next='Idle'),
  motion.state('Open', motion.clip([
    motion.key(0, pose(0, 0.65)),
    motion.key(0.18, pose(130, 1.2, [0, 4, 0]), 'OutQuad'),
    motion.key(0.42, pose(100, 0.9), 'InQuad'),
    motion.key(0.6, pose(112)),
  ])),
]);
local play(state) = c.animate('Chest', state, 0);

local arrival = motion.timeline([motion.signals([
  motion.signal(0, [play('Drop'), views.raise('Chest'), c.hideView('EnemyPanel')]),
  motion.signal(flight, [c.particles('Dust'), c.sound('Player_Landing'), c.shake('Landing')]),
])]);

// The game binds the trophy part, which rises out of the chest and then comes to rest over the hero.
local opening = motion.timeline([
  motion.move(null, [0, 0.6], from='Coins_SpawnPos', to='PrizeShown', ease='OutBack', name='Anim_Item'),
  motion.move(null, [1.45, 2.1], from='PrizeShown', to='PrizeHeld', ease='InOutQuad', name='Anim_Item', clipName='ToHero'),
  motion.signals(motion.signal(0, [play('Open'), c.show('Shine'), c.sound('Chest_Dead'), c.flash, c.haptic('Success')])),
]);

local point(name, position) = { name: name, position: position };

{
  name: 'Enemy_Chest001',
  components: [
    { type: 'CreateEntList' },
    { type: 'CreateEntProto', _proto: 'Enemy_Chest001' },
    { type: 'EntityLink' },
    { type: 'PreAfterLink_FlagDeadDontDestroy' },
    { type: 'GameObjProvider', _goDict: { [part]: part for part in ['Size', 'LandPoint', 'TimescalePoint', 'Coins_SpawnPos', 'Anim_Dead'] } },
    e.view.own([
      e.its.visible([c.activate('Chest', 'isVisible')]) + e.id('isVisible'),
      e.its.focused([c.timeline('Arrival')]),
      e.its.damaged([play('Flinch'), c.particles('Impact'), c.sound('Hammer_Hit'), c.shake('Hit_Regular'), c.haptic('MediumImpact')]) + e.changesOnly,
      e.its.dead([c.timeline('Anim_Dead')]),
    ]),
  ],
  children: [
    // The game scales this part; the chest keeps its size, as the arena does.
    { name: 'Size' },
    point('TimescalePoint', [0, 0, 0]),
    point('LandPoint', [0, 11, distance - 3]),
    point('Coins_SpawnPos', [0, 9, distance]),
    point('PrizeShown', [0, 18, distance - 10]),
    point('PrizeHeld', [0, 18, 0]),
    {
      name: 'Chest',
      position: [0, 0, distance],
      rotation: [0, -12, 0],
      components: [states],
      children: [
        s.model('Box', box) { children: [s.model('Lid', lid) + s.at(0, 8.2, 5.6)] },
        effects.shadow(11.5),
        { name: 'Shine', active: false, position: [0, 11, 0], components: [effects.glitter(22, 7)] },
        effects.landing('Dust') + s.at(0, 0.4, 0) + s.scale(1.5),
        foes.impact('Impact', wood + [gold]) + s.at(0, 12, -3) + s.scale(0.17),
      ],
    },
    { name: 'Arrival', components: [arrival] },
    { name: 'Anim_Dead', components: [opening] },
  ] + views.ofChest,
}
