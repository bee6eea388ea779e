// The trophies in the order they are found. Each stands on y = 0, faces -z and is about 10 tall.
local s = import 'lib/shapes.libsonnet';

local marble = '#f4efe6';
local shade = '#cfc6bd';
local gold = '#ffc93c';
local bronze = '#d98a2b';
local ink = '#2a2140';

// `middle` is the point about which the part turns when it is shown alone.
local part(middle, shapes) = { middle: middle, shapes: shapes };

local plinth(color, width=4.6) = [
  s.box([width, 0.6, width * 0.8], color, 0.15) + s.at(0, 0.3, 0),
  s.box([width * 0.78, 1.2, width * 0.6], s.lighter(color, 0.15), 0.1) + s.at(0, 1.2, 0),
  s.box([width * 0.9, 0.4, width * 0.7], color, 0.12) + s.at(0, 1.95, 0),
  s.box([1.7, 0.6, 0.1], gold, 0.03) + s.at(0, 1.2, -width * 0.3),
];
local ball(radius, color, x, y, z) = s.sphere(radius, color) + s.at(x, y, z);
local bead(radius, color, x, y, z) = s.sphere(radius, color, 1) + s.at(x, y, z);
local band(radius, y, color, thickness=0.3) = s.torus(radius, thickness, color) + s.at(0, y, 0);
local handles(path, color) = s.tube([[point[0], point[1], 0, 0.27] for point in path], color) + s.mirror;

// A carved face on a head of radius 1 around the origin.
local face(color, eyes) = [
  s.sphere(1, color, 3) + s.scale([0.92, 1.08, 0.95]),
  s.box([0.24, 0.5, 0.3], color, 0.05) + s.taper([0.5, 0.4]) + s.at(0, -0.1, -0.98),
  bead(0.11, eyes, 0.35, 0.12, -0.84) + s.mirror,
  s.box([0.36, 0.08, 0.1], eyes, 0.02) + s.at(0, -0.55, -0.8),
];
local curls(color) = [
  s.onSphere(0.93, row[0], 360 * i / row[1], s.sphere(0.33, color, 1))
  for row in [[38, 10], [65, 6], [90, 1]]
  for i in std.range(0, row[1] - 1)
] + [s.onSphere(0.88, 5, longitude, s.sphere(0.34, color, 1)) for longitude in std.map(function(i) 36 * i, std.range(2, 8))];
local head(size, y, shapes) = s.group(shapes) + s.scale(size) + s.at(0, y, 0);

local alexander = [
  part([0, 2.2, 0], plinth('#a8683f') + [
    s.box([4.6, 1.7, 2.4], marble, 0.55) + s.at(0, 3.1, 0),
    s.box([1.1, 2.1, 2.6], '#e0483e', 0.25) + s.at(1.2, 3.1, 0) + s.turn(0, 0, -28),
    bead(0.42, gold, 1.3, 3.4, -1.35),
  ]),
  part([0, 6.6, 0], [
    s.cylinder(0.95, 1.4, marble) + s.at(0, 4.4, 0),
    head(2.2, 6.8, face(marble, '#7d7486') + curls('#e6b877')),
    s.group([s.around(12, s.box([0.5, 0.95, 0.16], '#58b84a', 0.06) + s.at(0, 0, 2.5) + s.turn(15, 0, 55))]) + s.at(0, 8.2, 0),
  ]),
];

local vase = local clay = '#e8793a'; [
  part([0, 1.6, 0], [s.lathe([[0, 0], [1.8, 0], [1.8, 0.4], [0.8, 1], [1.7, 2], [2.6, 3.3], [0, 3.3]], clay, 14), band(1.75, 0.3, ink), band(0.9, 1, ink)]),
  part([0, 4.9, 0], [
    s.lathe([[0, 3.3], [2.6, 3.3], [3.1, 4.4], [3.1, 5.4], [2.4, 6.5], [0, 6.5]], clay, 14),
    s.cylinder(3.16, 1.3, ink, 14) + s.at(0, 4.9, 0),
    s.around(10, s.box([0.62, 0.62, 0.16], gold) + s.at(0, 4.9, 3.12) + s.turn(0, 0, 45)),
  ]),
  part([0, 8, 0], [
    s.lathe([[0, 6.5], [2.4, 6.5], [1.1, 7.4], [1.1, 8.8], [2, 9.7], [1.5, 9.7], [0, 8.6]], clay, 14),
    band(1.85, 9.7, ink, 0.4),
    handles([[1.1, 8.7], [2.4, 9], [3.1, 8.2], [2.9, 7.1], [2.2, 6.5]], ink),
  ]),
];

local lady = local stone = '#9fe0cf', trim = '#5cb5a5'; [
  part([0, 1.1, 0], plinth('#8b6bb8', 4.2)),
  part([0, 4, 0], [
    s.lathe([[0, 2.1], [2.1, 2.1], [2, 3.2], [1.5, 4.5], [0.6, 5.6], [0, 5.6]], stone, 12),
    s.around(12, bead(0.42, trim, 0, 2.45, 1.95)),
    band(1.75, 3.9, trim, 0.22),
    band(0.62, 5.55, gold),
  ]),
  part([0.4, 7.8, 0], [
    s.lathe([[0, 5.6], [0.55, 5.6], [0.95, 6.8], [0.3, 7.4], [0, 7.4]], stone),
    s.tube([[-0.8, 6.9, 0, 0.3], [-1.7, 6.2, 0, 0.24], [-0.7, 5.6, -0.3, 0.2]], stone),
    s.tube([[0.8, 6.9, 0, 0.3], [1.5, 6.2, -0.3, 0.24], [1.9, 7, -0.6, 0.2]], stone),
    s.group([s.cylinder(0.08, 3.4, gold, 5), s.cone(1.7, 0.9, '#ff8fb8', 8) + s.at(0, 1.9, 0)]) + s.at(2.1, 8.2, -0.3) + s.turn(10, 0, -12),
    head(0.95, 8.2, face(stone, '#2f6f66') + [s.dome(1.05, trim) + s.at(0, 0.25, 0.12), ball(0.55, trim, 0, 1.45, 0.2)]),
  ]),
];

local mask =
  local half(side, tint) = s.group([
    s.extrusion([[0, 3.2], [1.5, 3.9], [2.6, 5.8], [2.8, 8], [1.9, 9.4], [0, 9.8]], 1, marble, 0.2),
    s.sphere(0.7, ink) + s.scale([1.1, 0.7, 0.25]) + s.at(1.3, 7.2, -0.5) + s.turn(0, 0, -15),
    s.box([1.5, 0.24, 0.2], gold, 0.05) + s.at(1.35, 8.3, -0.55) + s.turn(0, 0, -22),
    s.box([0.45, 1.5, 0.6], shade, 0.1) + s.taper([0.4, 0.4]) + s.at(0.1, 6.4, -0.6),
    s.extrusion([[0, 4], [0.55, 4.2], [0.65, 4.8], [0, 5.2]], 0.2, ink) + s.at(0, 0, -0.5),
    s.extrusion([[1.6, 5.3], [1.9, 5.7], [1.6, 6.4], [1.3, 5.7]], 0.2, tint) + s.at(0, 0, -0.52),
    s.horn(0.5, 2.6, 70, tint) + s.at(1.5, 9, 0.2) + s.turn(0, 0, -10),
  ]) + s.scale([side, 1, 1]);
  [
    part([0, 2, 0], plinth('#c2414b', 4.2) + [s.cylinder(0.3, 2.6, gold, 8) + s.at(0, 3.3, 0.6), bead(0.55, gold, 0, 2.5, 0.6)]),
    part([-1.4, 7, 0], [half(-1, '#36b7ff')]),
    part([1.4, 7, 0], [half(1, '#bb66ff')]),
  ];

local robot = local steel = '#b9c8e0', dark = '#5d6c94', light = '#4dfff0'; [
  part([0, 1.1, 0], plinth('#2fa39a')),
  part([0, 3.7, 0], [
    s.box([3.6, 2.6, 2.4], steel, 0.4) + s.taper([1.25, 1]) + s.at(0, 3.5, 0),
    s.group([s.dome(1.05, dark), s.cylinder(1.1, 0.3, gold)]) + s.at(2.5, 4.1, 0) + s.turn(0, 0, -25) + s.mirror,
    s.star(0.8, 0.3, gold) + s.at(0, 3.7, -1.25),
    s.cylinder(0.75, 1, [dark, steel, dark]) + s.at(0, 5.2, 0),
  ]),
  part([0, 7.8, 0], [
    s.box([3.6, 3, 3], steel, 0.5) + s.at(0, 7.1, 0),
    s.box([2.9, 1.1, 0.3], ink, 0.12) + s.at(0, 7.4, -1.45),
    bead(0.36, light, 0.72, 7.4, -1.55) + s.glow + s.mirror,
    s.box([1.5, 0.35, 0.2], dark, 0.05) + s.at(0, 6.3, -1.5),
    s.cylinder(0.7, 4.5, dark, 8, 0.15) + s.at(0, 7.1, 0) + s.turn(0, 0, 90),
    s.cylinder(1.3, 0.5, gold) + s.at(0, 8.8, 0),
    s.around(6, s.cone(0.42, 1.1, gold, 4) + s.at(0, 9.5, 1)),
  ]),
];

// It stands side-on, its head toward -x.
local bull = [
  part([0, 1.8, 0], [s.box([8, 0.9, 4], '#b8353f', 0.25) + s.at(0, 0.45, 0)] + [
    s.group([s.cylinder(0.5, 2.2, gold, 7) + s.taper([1.4, 1.4]), s.cylinder(0.6, 0.5, bronze, 7) + s.at(0, -0.9, 0)]) + s.at(x, 2.05, z)
    for x in [-1.3, 2.4]
    for z in [-1, 1]
  ]),
  part([0.8, 4.6, 0], [
    s.box([5.4, 2.9, 3.1], gold, 0.9) + s.at(0.6, 4.2, 0),
    ball(1.8, gold, -0.8, 4.9, 0),
    s.box([1.8, 2.2, 3.3], '#e0483e', 0.5) + s.at(1.4, 4.7, 0),
    s.tube([[3.1, 5, 0, 0.2], [4, 5.4, 0, 0.16], [4.1, 6.5, 0, 0.14]], gold),
    bead(0.42, bronze, 4.1, 6.7, 0),
  ]),
  part([-2.9, 6.2, -0.6], [s.group([
    s.box([2.4, 2.4, 2.2], gold, 0.55),
    s.box([1.9, 1.2, 1.2], bronze, 0.4) + s.at(0, -0.65, -1.2),
    bead(0.22, ink, 0.6, 0.4, -1.1) + s.mirror,
    s.torus(0.45, 0.18, '#dfe7f5', 10) + s.at(0, -1.2, -1.8) + s.turn(90, 0, 0),
    s.horn(0.45, 2.6, -85, marble) + s.at(0.9, 0.8, 0) + s.turn(0, 0, -80) + s.mirror,
  ]) + s.at(-2.7, 5.6, -0.6) + s.turn(0, 35, 0)]),
];

local porcelain = local white = '#f2f7ff', blue = '#2f62d9'; [
  part([0, 1.5, 0], [s.lathe([[0, 0], [2, 0], [1.7, 0.7], [2.7, 1.8], [3.3, 3], [0, 3]], white, 14), band(1.9, 0.3, blue, 0.5), band(2.8, 1.9, blue, 0.2)]),
  part([0, 4.7, 0], [
    s.lathe([[0, 3], [3.3, 3], [3.45, 4.2], [3.1, 5.4], [1.9, 6.5], [0, 6.5]], white, 14),
    s.around(7, s.group([s.star(0.9, 0.25, blue, 10, 0.75), s.sphere(0.3, gold, 1)]) + s.at(0, 4.2, -3.35)),
    band(2.65, 5.85, blue, 0.25),
  ]),
  part([0, 8, 0], [
    s.lathe([[0, 6.5], [1.9, 6.5], [1.5, 6.9], [1.6, 7.6], [0, 7.6]], white, 14),
    band(1.8, 7.6, gold, 0.4),
    s.dome(1.8, blue, 14) + s.at(0, 7.7, 0) + s.scale([1, 0.7, 1]),
    ball(0.55, gold, 0, 9.3, 0),
  ]),
];

local aphrodite = local skin = '#ffe9de', hair = '#f5a742', gown = '#ffb3d1'; [
  part([0, 2.4, 0.6], [s.cylinder(2.8, 0.8, '#36b7ff', 12, 0.25) + s.at(0, 0.4, 0)] + [
    s.group([s.capsule(0.8, 4.6, if i % 2 == 0 then '#ffd9c2' else '#ff9f9a') + s.taper([1.5, 0.6]) + s.at(0, 2.5, 0)])
    + s.at(0, 0.9, 1) + s.turn(12, 0, 22 * i)
    for i in std.range(-3, 3)
  ]),
  part([0, 4, 0], [
    s.lathe([[0, 0.8], [1.4, 0.8], [0.9, 2.4], [1.2, 4.3], [0.7, 5.4], [1.05, 6.5], [0.3, 7.1], [0, 7.1]], gown, 9),
    band(0.75, 5.35, gold),
    s.tube([[0.9, 6.6, 0, 0.3], [1.7, 5.6, -0.3, 0.25], [0.4, 5.7, -1.1, 0.22]], skin) + s.mirror,
    s.extrusion([[0, -0.6], [0.65, 0.1], [0.55, 0.5], [0.25, 0.6], [0, 0.35], [-0.25, 0.6], [-0.55, 0.5], [-0.65, 0.1]], 0.4, '#ff3d64') + s.at(0, 5.9, -1.35),
  ]),
  part([0, 7.8, 0], [
    head(1.15, 8.1, face(skin, '#8a4a5a') + curls(hair)),
    s.tube([[1, 8.3, 0.2, 0.45], [1.4, 7.4, 0.3, 0.5], [1.2, 6.7, 0.5, 0.35], [1.7, 6.2, 0.5, 0.1]], hair) + s.mirror,
    s.star(0.5, 0.2, '#ffffff') + s.at(0.8, 9.1, -0.9),
  ]),
];

// It stands side-on too, pulled toward -x by a winged horse.
local chariot =
  local wheel(z) = s.group([s.torus(1.6, 0.45, bronze), s.around(6, s.box([0.22, 0.22, 1.6], gold) + s.at(0, 0, 0.8)), s.sphere(0.45, gold, 1)])
                   + s.at(2.5, 1.8, z) + s.turn(90, 0, 0);
  local wing(z) = s.extrusion([[0, 0], [1.6, 0.2], [1.5, 0.9], [2.2, 1.3], [1.9, 1.9], [2.6, 2.9], [0.5, 1.9]], 0.25, '#ffe9a8') + s.at(-3, 3.6, z);
  [
    part([2.5, 1.8, 0], [wheel(-1.7), wheel(1.7), s.cylinder(0.2, 3.4, bronze, 6) + s.at(2.5, 1.8, 0) + s.turn(90, 0, 0)]),
    part([1.8, 3.2, 0], [
      s.extrusion([[0.8, 2], [4.3, 2], [4.3, 3], [2.8, 3.5], [2, 4.7], [0.7, 4.9], [0.3, 3.4]], 2.7, '#e0483e', 0.2),
      s.tube([[4.3, 3, -1.35, 0.2], [2.8, 3.5, -1.35, 0.2], [2, 4.7, -1.35, 0.2], [0.7, 4.9, -1.35, 0.2]], gold),
      s.box([2.4, 0.25, 0.25], gold) + s.at(-0.5, 2.8, 0),
    ]),
    part([-3, 3.2, 0], [
      s.box([3.3, 1.7, 1.5], marble, 0.55) + s.at(-2.6, 3, 0),
      s.tube([[-3.6, 3.3, 0, 0.7], [-4.2, 5, 0, 0.5]], marble),
      s.box([1.8, 0.95, 0.9], marble, 0.3) + s.at(-4.7, 5.1, 0) + s.turn(0, 0, 25),
      s.box([0.45, 2, 0.4], '#ff8f2b', 0.15) + s.at(-3.5, 4.9, 0) + s.turn(0, 0, 20),
      bead(0.13, ink, -4.6, 5.35, -0.46),
      wing(-0.8),
      wing(0.8),
    ] + [s.tube([[x, 2.6, z, 0.36], [x - 0.4, 1.4, z, 0.24], [x + z, 0.2, z, 0.26]], marble) for x in [-3.6, -1.5] for z in [-0.45, 0.45]]),
    part([2.7, 6.6, 0], [s.group([
      s.star(2.3, 0.4, '#ff8f2b', 10, 0.68) + s.glow,
      s.sphere(1.4, '#ffe14d') + s.scale([1, 1, 0.5]) + s.glow,
      bead(0.16, ink, 0.45, 0.2, -0.66) + s.mirror,
      s.box([0.7, 0.12, 0.1], ink) + s.at(0, -0.45, -0.66),
    ]) + s.at(2.8, 6.3, 0)]),
  ];

// `name` completes the keys of the trophy's title and description.
[
  { name: 'Alexander_Head', parts: alexander },
  { name: 'Ancient_Vase', parts: vase },
  { name: 'Lady_Statue', parts: lady },
  { name: 'Pale_Mask', parts: mask },
  { name: 'Leader_from_Future', parts: robot },
  { name: 'Golden_Bull', parts: bull },
  { name: 'Another_Ancient_Vase', parts: porcelain },
  { name: 'Aphrodite', parts: aphrodite },
  { name: 'Apollo_Ride', parts: chariot },
]
