// The regular enemies. Each is drawn as a portrait on a ball of radius 50; see foes/face.libsonnet.
local enemy = import 'foes/enemy.libsonnet';
local face = import 'foes/face.libsonnet';
local s = import 'lib/shapes.libsonnet';
local c = import 'lib/wiring.libsonnet';

local planet = {
  proto: 'Enemy001',
  views: [
    { from: [0, 304, -62], aim: [0, 80, 0], fieldOfView: 55 },
    { from: [30, 304, -55], aim: [12, 80, 7], fieldOfView: 55 },
    { from: [-30, 304, -55], aim: [-12, 80, 7], fieldOfView: 55 },
  ],
  hurtViews: [],
  hurt: [c.shake('Hit_Regular')],
  regularBurst: 'Shatter',
  bursts: [c.sound('Enemy_Dead'), c.shake('Enemy_Dead'), c.haptic('MediumImpact')],
  components: [],
  children: [],
};

local mouths = face.mouths;
local globe(colors) = s.sphere(50, colors, 5) + s.speckle(0.03);
local continents(colors, seed) = globe(colors) + s.patches + s.rough(0.03, seed, 1.6);
local banded(colors) =
  local steps = 2 * std.length(colors);
  s.lathe([[50 * std.sin(a), -50 * std.cos(a)] for i in std.range(0, steps) for a in [3.14159265 * i / steps]], colors, 20) + s.speckle(0.02);
// Stands `part(index)` at each [latitude, longitude, size].
local scattered(places, part) = std.mapWithIndex(function(i, p) s.onSphere(48, p[0], p[1], s.group([part(i)]) + s.scale(p[2])), places);
// Places round the outline of the portrait, as [degrees clockwise from the top, size].
local onOutline(places, part, forward=12) = [
  s.group([s.onSphere(48, 90 - forward, 0, s.group([part(i)]) + s.scale(places[i][1]))]) + s.turn(0, 0, -places[i][0])
  for i in std.range(0, std.length(places) - 1)
];
local turning(name, parts, tilt, speed) = {
  name: name,
  rotation: tilt,
  children: [s.model(name + 'Turn', parts) { components+: [s.spin(0, speed, 0) { realTime: true }] }],
};
local moon(radius, distance, color) = s.rock(radius, color, 2, 2) + s.at(distance, 0, 0);
local rising(name, place, colors, size) = { name: name } + place + {
  components: [
    s.stream(7, colors, [0.9, 1.3], [18, 28], size) + s.fromCone(20, 3) + s.madeOf(s.sphere(0.5, '#ffffff') + { glow: 0.8 }, [-40, 40])
    + s.sizes([0.5, 1, 0.8, 0]) + { realTime: true, prewarm: 1 },
  ],
};
local cheeks(color) = [s.group([face.disc(6.5, color)]) + face.spot(-12, side * 38, 50) for side in [-1, 1]];

local pine(i) = s.group([s.cylinder(1.6, 8, '#8a5632', 5) + s.at(0, 3, 0)] + [
  s.cone(8 - 2 * tier, 10, ['#1f9a4d', '#35b85c'][tier], 6) + s.at(0, 10 + 6 * tier, 0)
  for tier in [0, 1]
]);
local crater(i) = s.lathe([[10, -2], [8.5, 4.5], [6.5, 4.5], [5, 2.4], [0, 2.4]], ['#9a94b8', '#6f6990', '#e4e0f2'], 9);
local icicle(i) = s.lathe([[5, -2], [6, 14], [0, 25]], ['#7fd6ff', '#e8fbff'], 5) + { glow: 0.35 };
local volcano(i) = s.group([
  s.lathe([[16, -3], [7.5, 16], [5, 15], [0, 15]], '#4a3340', 7) + s.speckle(0.08),
  s.sphere(6.4, '#ffb02e', 1) + s.at(0, 15, 0) + s.glow,
]);
// A crack full of lava, through each [latitude, longitude].
local vein(places) =
  local last = std.length(places) - 1;
  s.tube([face.spot(places[i][0], places[i][1], 49.6).position + [if i % last == 0 then 1 else 3] for i in std.range(0, last)], ['#ff6a1f', '#ffb02e'], 4) + s.glow;
local cactus(i) = s.group([
  s.capsule(3.8, 26, '#3fae57', 6) + s.at(0, 10, 0),
  s.tube([[0, 9, 0, 2.4], [8, 10, 0, 2.4], [8.5, 18, 0, 2]], '#4cc265', 5) + s.mirror,
]);
local stalk(i) = s.group([s.cylinder(2.2, 14, '#7a3fd0', 5) + s.at(0, 6, 0), s.sphere(6, '#c6ff4d') + s.at(0, 16, 0) + { glow: 0.6 }]);
local sprinkle(i) = s.capsule(1.7, 10, ['#ffffff', '#ffe14d', '#5fd1ff', '#7be06a'][i % 4], 4) + s.at(0, 3.5, 0) + s.turn(90, 67 * i, 0);
local bolt(i) = s.cylinder(4.5, 8, '#ffc93c', 6, 1) + s.at(0, 2, 0);
local rays(count, length, color) =
  s.around(count, s.cone(11, length, color, 4) + s.scale([1, 1, 0.4]) + s.turn(90, 0, 0) + s.at(0, 0, 46 + length / 2) + { glow: 0.8 });

local looks = {
  Meadow: {
    colors: ['#2f8fe8', '#5fd14b', '#a8703f'],
    body: [continents(['#2478dc', '#35a0f5', '#35a0f5', '#63d44e', '#3fb548'], 3)]
          + onOutline([[-38, 1], [-20, 1.25], [28, 1.1], [112, 0.9], [-118, 1]], pine),
    eyes: face.pair(brow='#1d5c34'),
    mouth: mouths.snarl(),
    extras: [turning('Clouds', s.around(3, s.cloud(11, seed=1) + s.at(0, 0, 62)), [-70, 0, 0], 14)],
  },
  Halo: {
    colors: ['#ffb454', '#f07f3c', '#ffe2a8'],
    body: [banded(['#e8703a', '#ffb454', '#ffd98f', '#ffc46e', '#f5934a', '#ffe2a8', '#e8703a'])],
    eyes: face.pair(latitude=14, iris='#7a3fd0', brow='#8a3b1e', slant=10, lid='#f07f3c'),
    mouth: mouths.smirk,
    extras: [turning('Rings', [
      s.ring(62, 71, 1.5, '#fff0c9', 28) + { glow: 0.4 },
      s.ring(73, 82, 1.5, '#c98bf0', 28) + { glow: 0.4 },
      s.around(3, moon(4.5, 72, '#ffffff')),
    ], [-35, 0, 16], 25)],
  },
  Pock: {
    colors: ['#c4bfdc', '#8f89b0', '#e4e0f2'],
    body: [globe('#bdb7d8') + s.rough(0.025, 5)]
          + scattered([[48, -22, 1.3], [42, 42, 0.9], [0, 62, 1.3], [-35, 48, 0.8], [-20, -55, 1.1], [20, -62, 0.8], [-58, -8, 1], [75, 60, 1]], crater),
    eyes: [face.eye(-20, size=15, brow='#5b5480', slant=-8), face.eye(20, size=10.5, brow='#5b5480', slant=24)],
    mouth: mouths.goofy,
    extras: [turning('Moonlets', [moon(7, 68, '#8f89b0'), moon(4.5, -64, '#e4e0f2')], [-65, 0, -20], 45)],
  },
  Frost: {
    colors: ['#8fdcff', '#e8fbff', '#4fa8f0'],
    body: [globe(['#4fa8f0', '#6cc4fa', '#8fdcff', '#8fdcff', '#ffffff']) + s.rough(0.03, 8) + s.speckle(0.06)]
          + onOutline([[0, 1.35], [-22, 1], [24, 1.05], [-46, 0.75], [47, 0.7], [100, 0.6], [-105, 0.65], [150, 0.5], [-155, 0.5]], icicle, 18),
    eyes: face.pair(iris='#1f7fe0', brow='#ffffff', slant=18),
    mouth: mouths.clenched,
    extras: [turning('Flakes', s.around(5, s.star(6, 1.5, '#ffffff', 6, 0.45) + s.turn(90, 0, 0) + s.at(0, 0, 72) + s.glow), [-80, 0, 0], -18)],
  },
  Cinder: {
    colors: ['#4a3340', '#ff7b2e', '#2f2230'],
    body: [
      globe(['#4a3345', '#644458']) + s.patches + s.rough(0.025, 4, 3.2) + s.speckle(0.08),
      vein([[58, -40], [48, -22], [50, -4], [38, 4], [30, -2]]),
      vein([[52, 62], [44, 44], [34, 46], [26, 56], [10, 52], [2, 62]]),
      vein([[30, -70], [18, -52], [4, -56], [-8, -44], [-20, -54], [-34, -50]]),
      vein([[-8, 42], [-20, 52], [-32, 46], [-44, 56]]),
    ] + onOutline([[-28, 1.15], [40, 0.8], [-115, 0.6]], volcano),
    eyes: face.pair(ball='#ffe14d', iris='#e03a1f', brow='#1f1420', slant=28),
    mouth: mouths.jaws('#d4300f'),
    extras: [rising('Smoke', s.at(-31, 58, -13) + s.turn(0, 0, 28), ['#ffb02e', '#ff6a2e', '#6b5565'], [7, 12])],
  },
  Ooze: {
    colors: ['#9a55f0', '#b6f542', '#6f35c4'],
    body: [continents(['#8445e0', '#9a55f0', '#9a55f0', '#ad70fa', '#b6f542'], 11)] + onOutline([[-26, 1.2], [26, 1.2]], stalk)
          + scattered([[-10, 55, 1], [20, -58, 1.2], [-42, -42, 0.8], [35, 55, 0.7]], function(i) s.dome(8, '#b6f542', 8) + s.smooth + { glow: 0.4 }),
    eyes: [face.eye(0, latitude=14, size=19, iris='#2fc866', brow='#4a2090')],
    mouth: mouths.slobber,
    extras: [rising('Bubbles', s.at(44, 26, -10) + s.turn(0, 0, -50), '#c6ff4d', [4, 8])],
  },
  Dune: {
    colors: ['#f0b95e', '#c9773a', '#3fae57'],
    body: [continents(['#d98a45', '#eeb45c', '#f7cf7e'], 6)] + onOutline([[-30, 1.15], [36, 0.85], [118, 0.7]], cactus)
          + onOutline([[4, 1], [-85, 0.8], [76, 0.7]], function(i) s.cone(12, 15, '#c9773a', 4) + s.at(0, 7, 0))
          + [s.tube([[0, -7, -52, 3.5], [10, -9, -52, 6], [22, -14, -47, 4.5], [31, -9, -43, 2.6], [32, -2, -42, 0.5]], '#5a3320') + s.mirror],
    eyes: face.pair(latitude=13, size=11.5, brow='#5a3320', slant=16, lid='#d98a45'),
    mouth: [s.group(mouths.clenched) + s.scale(0.6) + s.at(0, -3, 0)],
  },
  Bonbon: {
    colors: ['#ff8fc4', '#ffe9c9', '#8a5632'],
    body: [
      banded(['#b5733f', '#ffe9c9', '#ffa6d0', '#ffa6d0', '#ffa6d0', '#ff7ab8', '#ff7ab8']),
      s.group([s.lathe([[19, 0], [21, 5], [13, 9], [14, 12], [0, 18]], '#fffaf0'), s.sphere(8, '#e8283f') + s.smooth + s.at(0, 21, 0)])
      + s.at(0, 43, -12) + s.turn(-16, 0, 0),
    ] + cheeks('#ff5a9e') + scattered([[42, -30, 1], [38, 8, 1], [44, 38, 1], [25, 55, 1], [22, -56, 1], [2, 62, 1], [0, -64, 1], [48, -65, 1], [46, 75, 1]], sprinkle),
    eyes: face.pair(latitude=6, size=13.5, iris='#2fa8e8', brow='#a82a6a', slant=17),
    mouth: mouths.grin(),
  },
  Sprocket: {
    colors: ['#8fa3bd', '#55657f', '#ffc93c'],
    body: [
      banded(['#55657f', '#8fa3bd', '#a9bbd1', '#3d4860', '#a9bbd1', '#8fa3bd']),
      s.cylinder(1.6, 22, '#55657f', 5) + s.at(0, 58, -6),
      s.sphere(5.5, '#ff4a4a') + s.at(0, 70, -6) + s.glow,
    ] + scattered([[45, -35, 1], [45, 35, 1], [-22, 50, 1], [-22, -50, 1]], bolt),
    eyes: face.pair(ball='#7ff5ff', iris='#1670c9', brow='#ffc93c', slant=15),
    mouth: mouths.clenched,
    extras: [turning('Gear', [s.ring(46, 58, 9, '#f0a52e', 20), s.around(10, s.box([13, 9, 12], '#ffc93c', 1.5) + s.at(0, 0, 61))], [-90, 0, 0], 22)],
  },
  Blaze: {
    colors: ['#ffd23c', '#ff9f1c', '#ff6a2e'],
    body: [globe(['#ff9f1c', '#ffc22e', '#ffd23c', '#ffe066']) + { glow: 0.45 }] + cheeks('#ff8a3c'),
    eyes: face.pair(iris='#e0561f', brow='#c93c14', slant=26),
    mouth: mouths.grin('#7a1c1c'),
    extras: [
      turning('Rays', rays(9, 32, '#ff8a1f'), [-90, 0, 0], 16),
      turning('SmallRays', rays(9, 22, '#ff5a2e'), [-90, 0, 0], -12) + s.at(0, 0, 6),
    ],
  },
};

{ [name]: enemy(name, looks[name], planet) for name in std.objectFields(looks) }
