// The giants, each with the colours of his arena. See arena/rig.libsonnet for the bones.
local face = import 'foes/face.libsonnet';
local s = import 'lib/shapes.libsonnet';

local gold = '#ffc93c';
local ivory = '#fff3d6';
local iron = '#6b7694';
local leather = '#7a4526';

// The bare body, which each giant dresses in his own way. `texture` is added to its large parts.
local brute(skin, belly, nails, texture) = {
  leg: [
    s.capsule(6.4, 16, skin) + s.at(0, -4, 0) + texture,
    s.box([12, 5.4, 15], skin, 1.8) + s.at(0, -11.3, -2.5),
  ] + [s.box([3.2, 3.2, 3], nails, 0.9) + s.at(x, -12.3, -10) for x in [-3.8, 0, 3.8]],
  torso: [
    s.sphere(14, skin) + s.at(0, 6, 0) + s.scale([1.05, 0.9, 0.95]) + texture,
    s.sphere(15, skin) + s.at(0, 17, 2) + s.scale([1.3, 0.85, 0.9]) + texture,
    s.sphere(11, belly) + s.at(0, 7, -5.5) + s.scale([1, 0.9, 0.9]),
  ],
  arm(side): [s.sphere(7.8, skin) + texture, s.capsule(5.6, 17, skin) + s.at(0, -7, 0) + texture],
  forearm: [
    s.lathe([[0, -9], [6.2, -8.5], [6.6, -4], [5, 1], [0, 3]], skin, 8) + texture,
    s.box([11, 9, 11], skin, 2.4) + s.at(0, -12, 0),
  ] + [s.box([10, 4.5, 3.5], belly, 1.2) + s.at(0, -16, z) for z in [-3.6, 0, 3.6]],
};

local belt(color, buckle, cloth) = [
  s.cylinder(14.2, 4.4, color, 12, 1) + s.at(0, -0.5, -0.5),
  s.cylinder(15.2, 6, cloth, 12) + s.taper(0.88) + s.at(0, -5, -0.3),
  s.extrusion([[-5, 0], [5, 0], [4, -8], [0, -10.5], [-4, -8]], 1.2, cloth) + s.at(0, -2, -15) + s.turn(6, 0, 0),
  s.cylinder(4.2, 2, gold, 8, 0.6) + s.turn(90, 0, 0) + s.at(0, -0.3, -15),
  s.sphere(2.3, buckle, 1) + s.at(0, -0.3, -16) + { glow: 0.7 },
];
local spike(radius, length, color) = s.cone(radius, length, color, 5) + s.at(0, length / 2, 0);
local studs(count, radius, y, part) = s.around(count, s.group([part]) + s.turn(90, 0, 0) + s.at(0, y, radius));
local shard(radius, height, color) = s.lathe([[0.7 * radius, 0], [radius, 0.7 * height], [0, height]], color, 5) + { glow: 0.45 };
local onShoulder(side, parts) = s.group(parts) + s.at(side, 1.5, 0) + s.turn(0, 0, -22 * side);
// Turns both pupils in and down, toward the hero.
local glaring(eyes) = [eye { pupil: [s.group(eye.pupil) + s.at(-2.6 * std.sign(eye.place.position[0]), -2, 0)] } for eye in eyes];
local haft(color) = [s.cylinder(1.9, 26, color, 6) + s.at(0, 5, 0), s.sphere(2.8, gold, 1) + s.at(0, -8, 0)];

{
  local green = '#6cbf3f',
  Ogre: brute(green, '#b5e06a', ivory, s.speckle(0.03)) {
    torso+: belt(leather, '#ff4d5e', '#d9463e') + [
      s.ring(15.2, 16.6, 3.6, leather, 12) + s.at(0, 12, -0.6) + s.turn(0, 0, 38) + s.scale([1.12, 1, 0.95]),
    ],
    arm(side): super.arm(side) + [onShoulder(side, [
      s.dome(9, iron, 8),
      s.torus(8.8, 1.1, gold, 8),
      spike(2.6, 8, ivory) + { position: [0, 12, 0] },
      s.around(4, s.onSphere(8, 38, 0, spike(1.9, 5.5, ivory))),
    ])],
    forearm+: [s.cylinder(7.2, 4.6, leather, 8, 0.7) + s.at(0, -5.5, 0), studs(6, 6.8, -5.5, spike(1.5, 3, gold))],
    head: [
      s.sphere(50, green, 3),
      s.box([78, 24, 56], green, 10) + s.at(0, -42, -16),
      s.sphere(11, '#4f9e2f') + s.at(0, -4, -51) + s.scale([1.25, 0.85, 1]),
      s.horn(7, 32, -25, ivory) + s.at(28, -34, -42) + s.turn(-10, 0, -14) + s.mirror,
      s.cone(13, 34, green, 4) + s.at(60, 4, 0) + s.turn(0, 0, -72) + s.scale([1, 1, 0.5]) + s.mirror,
      s.torus(7, 2, gold, 8) + s.at(60, -12, -2) + s.turn(90, 0, 0),
      s.group([s.dome(44, iron, 10) + s.scale([1, 0.7, 1]), s.torus(44, 5, gold, 10), spike(8, 20, gold) + { position: [0, 38, 0] }])
      + s.at(0, 30, 4) + s.turn(12, 0, 0),
      s.horn(13, 58, -85, ivory) + s.at(36, 40, 0) + s.turn(0, 0, -78) + s.mirror,
    ],
    eyes: glaring(face.pair(apart=22, latitude=12, size=12, iris='#e0452a', ball='#fff6c8', brow='#3a2a1c', slant=24)),
    mouth: face.mouths.snarl(),
    weapon: haft(leather) + [
      s.lathe([[2, 8], [4.6, 15], [7, 23], [6.6, 29], [0, 31.5]], '#a8703f', 8) + s.speckle(0.06),
      s.cylinder(7.2, 2.6, iron, 8) + s.at(0, 22.5, 0),
      studs(6, 6.8, 22.5, spike(1.8, 4.5, ivory)),
      studs(5, 6, 28, spike(1.5, 3.6, ivory)),
      studs(5, 4.6, 17, spike(1.4, 3.2, ivory)),
    ],
    colors: [green, '#b5e06a', iron, leather],
    arena: { tiles: ['#f3dfb4', '#e2c592'], trim: '#c9563f', stone: '#d9b98a', rock: ['#b0703f', '#8d7f96'], fire: ['#ffd84d', '#ff9f1c', '#ff6a2e'] },
  },

  local basalt = '#54445f',
  local lava = '#ff7a1f',
  local seam(points) = s.tube([point + [0.9] for point in points], '#ffb52e', 4) + s.glow,
  Cyclops: brute(basalt, '#7d6585', lava, s.rough(0.07, 3) + s.speckle(0.07)) {
    torso+: belt('#2f2438', lava, '#c22f3d') + [
      s.sphere(4.6, '#ffd84d', 1) + s.at(0, 9, -14) + s.glow,
      s.torus(5.2, 1.3, lava, 6) + s.at(0, 9, -15) + s.turn(90, 0, 0) + s.glow,
      seam([[5, 10, -14.6], [9, 13, -11.8], [11, 17, -9.6], [15, 18, -7]]) + s.mirror,
      seam([[4, 6, -14.8], [8, 5, -12.6], [11, 7, -9.6]]) + s.mirror,
    ],
    arm(side): super.arm(side) + [onShoulder(side, [
      s.lathe([[9.4, -1], [7.6, 5], [4.6, 11], [3.4, 9.5]], '#3b2f47', 7) + s.speckle(0.08),
      s.dome(4.2, '#ffb52e', 7) + s.at(0, 9.4, 0) + s.glow,
      s.torus(9, 1.2, lava, 7) + s.at(0, -1, 0) + s.glow,
    ])],
    forearm+: [s.cylinder(7.4, 5, '#3b2f47', 6, 0.7) + s.at(0, -5, 0), s.cylinder(7.6, 1.4, lava, 6) + s.at(0, -5, 0) + s.glow],
    head: [
      s.sphere(50, '#c8473f', 3) + s.speckle(0.04),
      s.box([76, 22, 56], '#3b2f47', 8) + s.at(0, -46, -14),
      s.box([36, 12, 20], '#2f2438', 3) + s.at(15, 33, -47) + s.turn(20, -12, 24) + s.mirror,
      s.horn(13, 52, -30, gold) + s.at(0, 42, -14) + s.turn(0, 90, 0),
      s.horn(14, 60, -100, '#3b2f47') + s.at(40, 14, 0) + s.turn(0, 0, -85) + s.mirror,
    ],
    eyes: [face.eye(0, latitude=14, size=22, iris=lava, ball='#fff6c8', brow=null, slant=0)],
    mouth: face.mouths.jaws('#ff9f1c'),
    weapon: haft('#2f2438') + [
      s.box([12, 13, 17], '#3b2f47', 2) + s.at(0, 23, 0) + s.speckle(0.08),
      s.box([12.6, 13.6, 2], lava, 0.6) + s.at(0, 23, -4.5) + s.glow,
      s.box([12.6, 13.6, 2], lava, 0.6) + s.at(0, 23, 4.5) + s.glow,
      spike(3.4, 6, gold) + { position: [0, 32, 0] },
    ],
    colors: [basalt, '#3b2f47', lava, '#c8473f'],
    arena: { tiles: ['#b7a6bf', '#9a88a8'], trim: lava, stone: '#7d6c8f', rock: ['#54445f', '#3b2f47'], fire: ['#ffd84d', '#ff7a1f', '#ff3d2e'] },
  },

  local fur = '#f2f7ff',
  local ice = '#6fdcff',
  local hide = '#5f9be0',
  Yeti: brute(fur, hide, '#3a5a9c', s.rough(0.09, 5) + { glow: 0.2 }) {
    torso+: belt('#3a5a9c', ice, '#7a4fd0'),
    arm(side): super.arm(side) + [onShoulder(side, [
      s.onSphere(5, 90, 0, shard(3.4, 13, ice)),
      s.around(4, s.onSphere(5, 48, 20, shard(2.4, 9, '#b8f0ff'))),
    ])],
    forearm+: [s.cylinder(7.3, 3.6, '#3a5a9c', 8, 0.7) + s.at(0, -6, 0), studs(5, 6.6, -6, shard(1.6, 4, ice))],
    head: [
      s.sphere(50, hide, 3),
      s.sphere(57, fur) + s.at(0, 2, 19) + s.rough(0.08, 2) + { glow: 0.2 },
      s.sphere(8, face.ink, 1) + s.at(0, -3, -50) + s.scale([1.4, 0.8, 1]),
      s.horn(15, 74, -125, '#3a5a9c', steps=6) + s.at(40, 26, 0) + s.turn(0, 0, -95) + s.mirror,
    ] + [
      s.cone(13, 36 - std.abs(x) / 3, fur, 5) + s.at(x, std.abs(x) / 2.5 - 58, -26) + s.turn(190, 0, -x / 2) + { glow: 0.2 }
      for x in [-36, -18, 0, 18, 36]
    ] + [shard(9, 40 - std.abs(x) / 2, ice) + s.at(x, 42, -14) + s.turn(0, 0, -x) for x in [-18, 0, 18]],
    eyes: glaring(face.pair(apart=21, latitude=13, size=12, iris='#ffb81f', brow=fur, slant=28)),
    mouth: face.mouths.grin(),
    weapon: haft('#3a5a9c') + [
      shard(7, 24, ice) + s.at(0, 11, 0),
      s.torus(5, 1.4, gold, 6) + s.at(0, 11, 0),
      s.around(5, shard(2.4, 11, '#d6f7ff') + s.at(0, 18, 3.5) + s.turn(42, 0, 0)),
    ],
    colors: [fur, ice, hide, '#b8f0ff'],
    arena: { tiles: ['#cfeaff', '#a3cdf2'], trim: '#5a62d6', stone: '#8fb4e0', rock: ['#7f9fd6', '#5f6fb0'], fire: ['#e0fbff', '#6fdcff', '#4f9fff'] },
  },
}
