// The bosses: horned heads, drawn as portraits like the planets, each with a pair of hands.
local enemy = import 'foes/enemy.libsonnet';
local face = import 'foes/face.libsonnet';
local hands = import 'foes/hands.libsonnet';
local e = import 'lib/events.libsonnet';
local s = import 'lib/shapes.libsonnet';
local c = import 'lib/wiring.libsonnet';

// The hands reach out well beyond the head, wider than the frame that every window shows whole.
local handsApart = { narrowestAspect: 0.95 };
// The fall's camera, close behind the hero, cuts the hands off as his first bar turns on, and any blend out of it would
// start there; so the picture changes at once, as time stops and the bar springs up. Later views blend as usual.
local cutIn = { blendSeconds: 0 };

local boss(name, look) = {
  proto: 'Enemy_Boss001',
  views: [
    { from: [0, 308, -62], aim: [0, 70, 0], fieldOfView: 58 } + handsApart + cutIn,
    { from: [14, 308, -61], aim: [2, 70, 0], fieldOfView: 58 } + handsApart + cutIn,
  ],
  // From then on the hero hovers lower, and the camera comes down with him.
  hurtViews: [{ from: [0, 252, -72], aim: [0, 60, 0], fieldOfView: 68 } + handsApart],
  hurt: [c.sound('Boss_DamageTake'), c.shake('Boss_DamageTake'), c.haptic('MediumImpact')],
  regularBurst: 'Blast',
  bursts: [c.hide('Hands'), c.particles('Shatter'), c.sound('Boss_Dead'), c.shake('Boss_Dead'), c.flash, c.haptic('HeavyImpact')],
  components: [
    e.view.own([e.its.handsStep([c.command('BossHands_OnStepI', { _bossHands: 'Hands' })])]),
    e.view.commands([
      e.continued([c.command('BossHands_OnContinueBegin', { _bossHands: 'Hands' })]),
      e.playerDied([c.animate('Actor', 'Gloat')]),
    ]),
  ],
  children: [hands(name, look)],
};

local gold = '#ffc93c';
local bone = ['#d9c49a', '#fff3d6'];

local skull(look) = [
  s.sphere(49, look.skin, 4) + s.scale([1.06, 1, 1]) + s.speckle(0.04),
  s.box([66, 30, 50], look.skin, 11) + s.at(0, -33, -12),
  s.extrusion([[0, 12], [27, 22], [14, -6], [0, -12]], 8, look.skin, 2) + s.at(48, 2, -10) + s.mirror,
  s.extrusion([[5, 7], [20, 14], [11, -2], [5, -5]], 3, look.palm) + s.at(48, 2, -14) + s.mirror,
  s.sphere(7.5, look.palm) + s.scale([1.3, 0.85, 1]) + s.at(0, -6, -50),
];
local horns(radius, length, bend, colors, x, y, lean) =
  s.horn(radius, length, bend, colors, 7, 6) + s.at(x, y, -16) + s.turn(0, 0, -lean) + s.mirror;
local tusks = s.horn(5, 28, -30, bone) + s.at(24, -32, -41) + s.turn(-18, 0, -22) + s.mirror;
local beard(color) = s.group([
  s.cone(10, 34 - 5 * std.abs(i), color, 5) + s.turn(180, 0, 0) + s.at(12 * i, -56 + 4 * std.abs(i), -30)
  for i in std.range(-2, 2)
]);
local aura(colors) = {
  name: 'Aura',
  position: [0, 0, 12],
  rotation: [90, 0, 0],
  components: [
    s.stream(22, colors, [0.8, 1.3], [20, 38], [7, 14]) + s.fromRing(48) + s.madeOf(s.sphere(0.5, '#ffffff', 1) + s.glow, [-90, 90])
    + s.shrinking + { realTime: true, prewarm: 1 },
  ],
};

local looks = {
  Scorch: {
    skin: '#e8402f',
    palm: '#a82026',
    claws: '#fff3d6',
    cuff: '#3a2836',
    gem: '#ffb02e',
    aura: ['#ffd84d', '#ff9f1c', '#ff6a2e'],
    features: [
      horns(13, 66, -95, bone, 30, 30, 62),
      horns(5, 16, -20, bone, 11, 45, 12),
      s.cone(10, 26, '#3a2836', 5) + s.turn(180, 0, 0) + s.at(0, -58, -30),
      s.torus(6, 2, gold, 10) + s.turn(90, 0, 0) + s.at(60, -12, -12) + s.mirror,
    ],
    eyes: face.pair(apart=22, latitude=12, ball='#ffe14d', iris='#c9221f', brow='#3a2836', slant=30),
    mouth: face.mouths.jaws('#4a0f1c'),
  },
  Rime: {
    skin: '#4f9fee',
    palm: '#2c66c4',
    claws: '#e8fbff',
    cuff: '#f4fbff',
    gem: '#6ff5ff',
    aura: ['#ffffff', '#bff0ff'],
    features: [
      horns(12, 62, -40, ['#7fd6ff', '#ffffff'], 30, 30, 42),
      horns(7, 30, -25, ['#7fd6ff', '#ffffff'], 46, 48, 80),
      s.group([s.cone(9, 28 - 7 * std.abs(i), '#f4fbff', 5) + s.at(11 * i, 52 - 4 * std.abs(i), -18) + s.turn(0, 0, -18 * i) for i in [-1, 0, 1]]),
      beard('#f4fbff'),
    ],
    eyes: face.pair(apart=22, latitude=12, ball='#e0ffff', iris='#12b8d9', brow='#f4fbff', slant=24),
    mouth: [s.group(face.mouths.snarl()) + s.scale(1.2)],
  },
  Bramble: {
    skin: '#6cb83c',
    palm: '#3f8530',
    claws: '#fff3d6',
    cuff: '#8a5632',
    gem: '#ff5a6e',
    aura: ['#c6ff4d', '#5fd14b'],
    features: [
      horns(14, 92, 215, ['#7a4a2a', '#a8703f', '#d9b27a'], 22, 34, 8),
      tusks,
      s.torus(6, 2, gold, 10) + s.turn(90, 0, 0) + s.at(0, -12, -55),
      s.group([s.cone(7, 22, '#e8582f', 4) + s.at(0, 50 - 4 * i, -10 - 10 * i) + s.turn(-18 * i, 0, 0) for i in [0, 1, 2]]),
    ],
    eyes: [face.eye(-22, 12, 14, '#d9571f', brow='#2c5a24', slant=24), face.eye(22, 12, 11, '#d9571f', brow='#2c5a24', slant=28)],
    mouth: [s.group(face.mouths.clenched) + s.scale(1.15)],
  },
  Umbra: {
    skin: '#6a3fc4',
    palm: '#43238c',
    claws: gold,
    cuff: gold,
    gem: '#ff4fd0',
    aura: ['#ff4fd0', '#b06bff'],
    features: [
      horns(12, 70, -120, ['#e09a1f', '#ffe27a'], 36, 22, 85),
      horns(8, 40, 35, ['#e09a1f', '#ffe27a'], 18, 42, 4),
      horns(6, 28, -50, ['#e09a1f', '#ffe27a'], 30, -36, 130),
    ],
    eyes: face.pair(apart=24, latitude=8, size=12, ball='#ffd6fa', iris='#e01fa8', brow='#24124a', slant=28)
          + [face.eye(0, 36, 9, '#e01fa8', '#ffd6fa', brow=null)],
    mouth: face.mouths.jaws('#7a0f66'),
  },
};

local portrait(look) = look {
  body: skull(look) + look.features,
  colors: [look.skin, look.palm, look.claws],
  extras: [aura(look.aura)],
};

{ [name]: enemy(name, portrait(looks[name]), boss(name, looks[name])) for name in std.objectFields(looks) }
