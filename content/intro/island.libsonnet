// The floating island on which the hero waits. It is six wedges, which fly apart when he dives.
local motion = import 'lib/motion.libsonnet';
local s = import 'lib/shapes.libsonnet';

local gold = '#ffc93c';
local stone = '#e9e2d4';
local wood = '#8a5632';
local wedgeCount = 6;

// A sixth of a disc, lying along +z with its top at `top`.
local slice(inner, outer, top, depth, color) =
  local arc(radius, angles) = [[radius * std.sin(a * 3.14159265 / 180), radius * std.cos(a * 3.14159265 / 180)] for a in angles];
  s.extrusion(arc(outer, [-30, -10, 10, 30]) + (if inner == 0 then [[0, 0]] else arc(inner, [30, 10, -10, -30])), depth, color)
  + s.turn(90, 0, 0) + s.at(0, top - depth / 2, 0);

local ground(i) = [
  slice(0, 5.4, 0, 0.8, if i % 2 == 0 then stone else '#d5cbbb'),
  slice(5.4, 6, 0.05, 0.85, gold),
  slice(6, 7, -0.25, 0.6, '#b9b0c4'),
  slice(0, 13, -0.7, 0.9, '#6fd24f') + s.speckle(0.03),
  slice(0, 12.4, -1.6, 1.5, '#a8703f'),
  s.cone(5.2, 7 + i % 3, ['#a8703f', '#8d7f96'], 5) + s.rough(0.1, i) + s.speckle(0.08) + s.turn(180, 0, 0) + s.at(0, -6.5 - i % 3 / 2, 7.3),
  s.cone(4.6, 14, ['#8d7f96', '#6f6485'], 5) + s.rough(0.1, i + 9) + s.speckle(0.08) + s.turn(180, 0, 0) + s.at(0, -10, 2.2),
];

local onGrass(x, z, parts) = s.group(parts) + s.at(x, -0.7, z);
local tuft(x, z) = onGrass(x, z, [s.cone(0.25, 1, '#49b53c', 3) + s.at(0.25 * lean, 0.45, 0) + s.turn(0, 0, -22 * lean) for lean in [-1, 0, 1]]);
local flower(x, z, color) = onGrass(x, z, [
  s.cylinder(0.06, 0.8, '#49b53c', 3) + s.at(0, 0.4, 0),
  s.star(0.45, 0.12, color, 5, 0.65) + s.turn(-70, 0, 0) + s.at(0, 0.85, 0),
  s.sphere(0.16, gold, 1) + s.at(0, 0.93, 0),
]);
local boulder(x, z, radius) = onGrass(x, z, [s.rock(radius, '#b9b0c4', 3) + s.at(0, radius / 3, 0)]);
local pine(x, z, size) = onGrass(x, z, [s.cylinder(0.45, 2, wood, 5) + s.at(0, 1, 0)] + [
  s.cone(2.5 - 0.55 * tier, 3.2, ['#23944d', '#2fae5a', '#46c565'][tier], 7) + s.at(0, 3 + 1.7 * tier, 0)
  for tier in [0, 1, 2]
]) + s.scale(size);
local brazier = onGrass(0, 9.6, [
  s.box([2.2, 0.8, 2.2], '#b9b0c4', 0.15) + s.at(0, 0.4, 0),
  s.cylinder(0.75, 4.2, stone, 6) + s.at(0, 2.8, 0),
  s.lathe([[0, 0], [0.8, 0], [1.5, 1], [1.2, 1], [0, 0.6]], gold, 6) + s.at(0, 4.8, 0),
]);
local crystals = onGrass(2.5, 10, [
  s.lathe([[0.5, 0], [0.6, height], [0, height + 0.8]], '#6fe6ff', 5) + { glow: 0.5 } + s.at(0.5 * lean, 0, 0) + s.turn(0, 0, -25 * lean)
  for lean in [-1, 0, 1]
  for height in [2 - std.abs(lean)]
]);

local flame = {
  name: 'Flame',
  position: [0, 5.2, 9.6],
  components: [
    s.stream(16, ['#ffd84d', '#ff9f1c', '#ff6a2e'], [0.5, 0.8], [2.5, 4], [1.2, 1.9]) + s.fromCone(12, 0.45)
    + s.madeOf(s.sphere(0.5, '#ffffff', 1) + s.glow) + s.shrinking + { prewarm: 1, realTime: true },
  ],
};

// Wedge 0 lies behind the hero; they follow clockwise, seen from above.
local dressing = [
  [pine(-4.5, 10.3, 0.8), pine(4.6, 10, 1.05), tuft(0, 9)],
  [brazier, flower(3.5, 10.5, '#ffffff'), tuft(-3, 11)],
  [crystals, tuft(-2, 9), flower(-3.5, 11, '#ff7ab8')],
  [tuft(3, 10), flower(4.5, 8.8, '#ffffff'), flower(-3, 11, '#ff7ab8'), tuft(-4.2, 9.2)],
  [boulder(-2.5, 10.3, 1.4), boulder(-0.6, 11.2, 0.7), flower(2.5, 9.5, '#ffffff')],
  [brazier, tuft(-3.2, 10), flower(3, 11, '#ff7ab8')],
];

local indexes = std.range(0, wedgeCount - 1);
local wedge(i) = {
  name: 'Side%d' % i,
  rotation: [0, 360 * i / wedgeCount, 0],
  children: [s.model('Wedge', ground(i) + dressing[i]) { children: if i == 1 || i == 5 then [flame] else [] }],
};

local wedges(pose) = { ['Side%d/Wedge' % i]: pose(i) for i in indexes };
local burst = motion.clip([
  motion.key(0, wedges(function(i) { position: [0, 0, 0], rotation: [0, 0, 0], scale: 1 })),
  motion.key(0.35, wedges(function(i) { position: [0, 2 * (i % 3), 30], rotation: [-40, 0, 25 * (i % 3 - 1)], scale: 1 }), 'OutCubic'),
  motion.key(0.8, wedges(function(i) { scale: 0.01 })),
]);

{
  name: 'Island',
  components: [motion.animator([motion.state('Whole'), motion.state('Burst', burst)], realTime=true)],
  children: std.map(wedge, indexes),
}
