// The helmets in the shop's order; the hero owns the first from the start. The origin is the middle of the brow line.
local s = import 'lib/shapes.libsonnet';

local gold = '#ffc93c';
local steel = '#c9d6e8';
local iron = '#8fa3c2';
local ivory = '#fff3d6';
local ink = '#2a2140';

local cap(color) = s.dome(2.08, color, 12, 4);
local rim(color, height=0.5) = s.cylinder(2.2, height, color, 12, 0.1) + s.at(0, height / 2 - 0.1, 0);
local gem(color, radius=0.35) = s.sphere(radius, color, 1) + { glow: 0.8 };
local cheeks(color) = s.box([0.3, 1.7, 1.5], color, 0.12) + s.taper([1, 1.4]) + s.at(1.98, -0.75, 0.4) + s.mirror;
local neckGuard(color) = s.box([3.6, 1.6, 0.3], color, 0.12) + s.at(0, -0.6, -2) + s.turn(15, 0, 0);
// An outline drawn in profile, with +x to the front.
local crest(outline, depth, color) = s.extrusion(outline, depth, color, depth / 4) + s.turn(0, -90, 0);
local beadyEyes(x, y, z, color=ink) = s.sphere(0.26, color, 1) + s.at(x, y, z) + s.mirror;

local viking = [
  cap(steel),
  rim(gold),
  s.around(8, s.sphere(0.15, ivory, 1) + s.at(0, 0.15, 2.2)),
  s.torus(2, 0.36, gold, 12) + s.turn(0, 0, 90) + s.scale([0.62, 1.6, 1]) + s.at(0, 0.85, 0),
  s.horn(0.55, 2.6, -85, ivory) + s.at(1.6, 0.9, 0) + s.turn(0, 0, -80) + s.mirror,
];

local bucket = [
  s.cylinder(2.2, 2.6, [iron, steel, iron, steel], 10, 0.1) + s.taper([0.75, 0.75]) + s.at(0, 1.2, 0),
  s.torus(2.2, 0.3, steel, 10),
  s.tube([[-2.2, 0.4, 0, 0.12], [-2.1, -0.3, -1.5, 0.12], [0, -0.7, -2.6, 0.12], [2.1, -0.3, -1.5, 0.12], [2.2, 0.4, 0, 0.12]], ink, 4),
  s.box([1.1, 0.8, 0.2], '#d9733a', 0.05) + s.at(0.3, 1.2, 1.88) + s.turn(-12, 10, 12),
  s.tube([[0.4, 2.4, 0, 0.1], [0.6, 3.4, 0, 0.08]], '#2fae4f', 4),
  s.group([s.star(0.6, 0.15, '#ffffff', 7, 0.6), s.sphere(0.24, gold, 1)]) + s.at(0.6, 3.6, 0.05),
];

local centurion = [
  cap('#e8a33d'),
  rim('#c47a24', 0.4),
  cheeks('#e8a33d'),
  neckGuard('#c47a24'),
  crest([[1.3, 1.4], [2.3, 2.7], [1.2, 3.6], [-0.5, 3.8], [-2.2, 3.1], [-3.3, 1.5], [-3.2, -0.2], [-1.8, 0.8]], 0.7, '#e8353f'),
];

local pirate = [
  s.dome(2.05, ink) + s.scale([1, 0.9, 1]),
  rim('#e8353f', 0.45),
  s.extrusion([[-3.3, 0.3], [-2.8, 1.3], [-1.7, 1.6], [-1, 2.7], [1, 2.7], [1.7, 1.6], [2.8, 1.3], [3.3, 0.3]], 0.4, ink, 0.1)
  + s.at(0, 0, 2.05) + s.turn(-10, 0, 0),
  s.box([6.5, 0.22, 0.5], gold, 0.06) + s.at(0, 0.35, 2),
  s.box([1.9, 0.2, 0.1], '#ffffff') + s.at(0, 1.2, 2.1) + s.turn(-10, 0, 25) + s.mirror,
  s.box([0.95, 0.9, 0.3], '#ffffff', 0.14) + s.at(0, 1.7, 2.02),
  s.box([0.22, 0.25, 0.1], ink) + s.at(0.2, 1.72, 2.18) + s.mirror,
  s.horn(0.4, 2.6, 70, '#e8353f', 4) + s.at(1, 1.3, 0) + s.turn(-20, 0, -10),
];

local mushroom = [
  s.cylinder(2.15, 0.6, ivory, 12) + s.at(0, 0.2, 0),
  s.group(
    [s.dome(3.1, '#ef3b4a', 12, 4)]
    + [s.onSphere(2.95, spot[0], spot[1], s.cylinder(0.6, 0.3, '#ffffff', 7)) for spot in
      [[90, 0], [22, 180], [22, 110], [22, 250], [22, 35], [22, -35], [52, 140], [52, 220], [52, 0]]]
  ) + s.scale([1, 0.75, 1]) + s.at(0, 0.45, 0),
];

local knight = [
  s.lathe([[2.15, 0], [2.15, 1], [1.5, 2], [0, 2.7]], steel, 10),
  cheeks(steel),
  neckGuard(iron),
  s.group([s.box([3.6, 1.2, 1.5], iron, 0.4)] + [s.box([0.2, 0.7, 0.1], ink) + s.at(x, 0, 0.75) for x in [-1, -0.5, 0, 0.5, 1]])
  + s.at(0, 0.85, 1.6) + s.turn(-18, 0, 0),
  gem(gold) + s.at(2.1, 0.4, 0.5) + s.mirror,
  s.tube([[0, 2.4, 0, 0.2], [0, 3.5, -0.4, 0.6], [0, 3.7, -1.6, 0.75], [0, 2.8, -2.8, 0.55], [0, 1.5, -3.1, 0]], '#3f8cff'),
];

local frog = [
  cap('#5fd14b'),
  rim('#3aa637', 0.35),
  cheeks('#5fd14b'),
  s.group([s.sphere(0.85, '#5fd14b'), s.sphere(0.62, '#ffffff') + s.at(0, 0.05, 0.4), s.sphere(0.32, ink, 1) + s.at(0, 0.05, 0.85)])
  + s.at(1.1, 1.95, 0.8) + s.mirror,
  s.tube([[-1.1, 0.95, 1.55, 0.09], [-0.5, 0.65, 1.95, 0.1], [0.5, 0.65, 1.95, 0.1], [1.1, 0.95, 1.55, 0.09]], ink, 4),
  s.box([0.55, 0.5, 0.2], '#ff7a9c', 0.08) + s.at(0.2, 0.42, 2.2),
];

local wizard = [
  s.cylinder(3.3, 0.25, '#6a45d9', 12, 0.08) + s.at(0, 0.15, 0),
  s.tube([[0, 0.2, 0, 2.05], [0, 1.8, 0, 1.35], [0.1, 3.2, -0.2, 0.75], [0.9, 4.1, -0.5, 0.4], [1.9, 4, -0.6, 0]], '#7d5bf0', 9),
  s.cylinder(2.1, 0.55, gold, 9) + s.taper([0.9, 0.9]) + s.at(0, 0.55, 0),
  s.star(0.55, 0.2, '#fff07a') + s.glow + s.at(0, 1.65, 1.45) + s.turn(-22, 0, 0),
  gem('#fff07a') + s.at(2, 3.8, -0.6),
];

local samurai = [
  cap('#c4283c'),
  rim(ink, 0.35),
  s.group([s.box([0.25, 1.8, 2.6], ['#c4283c', gold, '#c4283c'], 0.08) + s.at(2.4, -0.6, -0.5) + s.turn(0, 0, 28) + s.mirror]),
  neckGuard('#c4283c'),
  s.extrusion([[0, 0], [1.3, 0.5], [2.1, 1.7], [2, 3.1], [1.4, 1.7], [0, 0.9]], 0.2, gold, 0.05) + s.at(0, 0.4, 2.15) + s.mirror,
  gem('#ff5a4a', 0.45) + s.at(0, 0.85, 2.25),
];

local propeller = [
  s.dome(2.08, ['#3f8cff', '#ffd84d', '#ef3b4a'], 12, 3),
  s.cylinder(1.7, 0.2, '#2fae4f', 10, 0.06) + s.at(0, 0.15, 1.7) + s.turn(-8, 0, 0),
  s.cylinder(0.12, 1, steel, 5) + s.at(0, 2.4, 0),
];
local blades = [
  gem('#ef3b4a', 0.3),
  s.around(3, s.box([0.75, 0.1, 2], '#ffd84d', 0.04) + s.at(0, 0, 1.15) + s.turn(0, 0, 20)),
];

local shark = [
  s.dome(2.15, '#4f9fe0', 12, 4) + s.scale([1, 1, 1.3]) + s.at(0, 0.15, 0.25),
  s.cylinder(2.15, 0.3, '#ffffff', 12) + s.scale([1, 1, 1.3]) + s.at(0, 0.1, 0.25),
  s.group([s.cone(0.26, 0.55, '#ffffff', 4) + s.turn(180, 0, 0) + s.at(1.9 * std.sin(a), -0.25, 0.25 + 2.5 * std.cos(a)) for a in [-1.4, -1.05, -0.7, -0.25, 0.25, 0.7, 1.05, 1.4]]),
  beadyEyes(1.35, 1.05, 1.95),
  crest([[1, 1.9], [0.1, 3.3], [-1.2, 4], [-0.9, 2.9], [-1.2, 1.7]], 0.45, '#3a7fc4'),
  crest([[-2, 0.4], [-2, 1.3], [-3.9, 2.3], [-3.3, 0.9], [-3.8, -0.5]], 0.35, '#3a7fc4'),
];

local winged = [
  cap('#f4f7ff'),
  rim('#5fc8ff'),
  gem('#5ff0ff', 0.45) + s.at(0, 0.6, 2.1),
  s.cone(0.35, 1, gold, 5) + s.at(0, 2.4, 0),
  s.extrusion([[0, 0], [0.2, 1.7], [1.9, 3.5], [1.8, 2.3], [2.5, 2.4], [1.9, 1.3], [2.4, 1.1], [1.2, 0.1]], 0.3, ['#ffe9a8', '#ffffff', '#ffffff'], 0.08)
  + s.at(1.85, 0.2, 0.2) + s.turn(0, 25, 0) + s.mirror,
];

local unicorn = [
  cap('#ffe3f4'),
  rim('#ff8ccb', 0.4),
  s.cone(0.55, 3, [gold, '#fff3a8', gold, '#fff3a8', gold], 6) + s.at(0, 2.8, 1.6) + s.turn(25, 0, 0),
  s.cone(0.5, 1.2, '#ffffff', 4) + s.at(1.4, 1.9, 0) + s.turn(0, 0, -25) + s.mirror,
  s.group([
    s.onSphere(2.2, 95 - 26 * i, 0, s.sphere(0.7, ['#ff5a6e', '#ffa53c', '#ffe24d', '#5fd14b', '#4fb4ff', '#a56bff'][i], 1))
    for i in std.range(0, 5)
  ]),
];

local astronaut = [
  cap('#f4f7ff'),
  rim('#ff7b2e', 0.35),
  s.dome(1.7, '#ffb52e', 10) + { glow: 0.4 } + s.scale([1, 0.6, 0.62]) + s.turn(62, 0, 0) + s.at(0, 1.05, 1.3),
  s.cylinder(0.95, 0.7, ['#f4f7ff', '#ff7b2e'], 8, 0.15) + s.turn(0, 0, -90) + s.at(2.15, -0.5, 0) + s.mirror,
  s.cylinder(0.08, 3, iron, 4) + s.at(2.35, 1.5, 0),
  gem('#ff4a4a') + s.at(2.35, 3.1, 0),
  s.box([3.9, 2, 1.2], '#f4f7ff', 0.4) + s.at(0, -0.7, -1.5),
];

local dragon = [
  cap('#3a2c55'),
  cheeks('#3a2c55'),
  s.box([2, 0.9, 1.7], '#52407a', 0.3) + s.at(0, 0.6, 2.1),
  s.cone(0.22, 0.7, ivory, 4) + s.turn(180, 0, 0) + s.at(0.7, -0.1, 2.6) + s.mirror,
  s.box([0.7, 0.3, 0.3], '#ffb52e', 0.08) + s.glow + s.at(0.85, 1.35, 1.4) + s.turn(0, 25, 20) + s.mirror,
  s.horn(0.5, 3.2, 70, ['#ff4a2e', '#ffb52e']) + s.at(1.2, 1.4, 0) + s.turn(0, 60, -10) + s.mirror,
  s.group([s.onSphere(2.3, latitude, 0, s.cone(0.42, 1.1, '#ff4a2e', 4)) for latitude in [115, 88, 60, 32, 5]]),
];

local crown = [
  s.dome(1.95, '#c4283c') + s.at(0, 0.2, 0),
  s.torus(2.05, 0.65, '#ffffff', 12) + s.at(0, 0.15, 0),
  s.ring(1.85, 2.1, 1, gold, 12) + s.at(0, 0.8, 0),
  s.around(6, s.group([
    s.extrusion([[-1, 0], [0, 1.5], [1, 0]], 0.25, gold) + s.at(0, 1.2, 0),
    s.sphere(0.26, ivory, 1) + s.at(0, 2.75, 0),
    gem('#35e0c2', 0.28) + s.at(0, 0.95, 0.2),
  ]) + s.at(0, 0, 1.9) + s.turn(8, 0, 0)),
];

local helmet(parts) = s.model('Helmet', parts);

std.map(helmet, [viking, bucket, centurion, pirate, mushroom, knight, frog, wizard, samurai])
+ [helmet(propeller) { children: [{ name: 'Blades', position: [0, 2.9, 0], components: [s.renderer(blades), s.spin(0, 720, 0)] }] }]
+ std.map(helmet, [shark, winged, unicorn, astronaut, dragon, crown])
