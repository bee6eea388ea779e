// The floating arena. Its floor is at y = 0, and the hero stands on the origin.
local s = import 'lib/shapes.libsonnet';

local gold = '#ffc93c';
local radius = 52;
// The floor's middle lies this far ahead of the hero.
local middle = 24;
local sectors = 16;

local polar(distance, degrees) = [distance * std.sin(degrees * 3.14159265 / 180), distance * std.cos(degrees * 3.14159265 / 180)];
local onRim(distance, degrees) = local point = polar(distance, degrees); s.at(point[0], 0, point[1]) + s.turn(0, degrees, 0);

local tiles(colors) = [
  local half = 180 / sectors, inner = 12 * ring, outer = inner + 12;
  local tile(color) = s.extrusion([polar(inner, -half), polar(outer, -half), polar(outer, half), polar(inner, half)], 1, color)
                      + s.turn(90, 0, 0) + s.at(0, -0.5, 0);
  s.around(sectors / 2, tile(colors[(ring + odd) % 2])) + s.turn(0, 360 / sectors * (odd + 0.5), 0)
  for ring in [1, 2, 3]
  for odd in [0, 1]
];

local floor(theme) = tiles(theme.tiles) + [
  s.cylinder(12, 1, theme.trim, sectors) + s.at(0, -0.5, 0),
  s.star(10, 0.3, gold, 8, 0.55) + s.turn(90, 0, 0),
  s.ring(47, 49, 1.4, gold, sectors) + s.at(0, -0.4, 0),
  s.ring(49, radius, 1.2, theme.trim, sectors) + s.at(0, -0.4, 0),
  s.cylinder(radius - 2, 6, theme.rock[1], sectors) + s.at(0, -4, 0),
  // Two courses of blocks, the upper one set with gems.
  s.around(2 * sectors, s.group([
    s.box([9.4, 3, 3], theme.stone) + s.at(0, -2.5, radius - 2.4),
    s.box([1.3, 1.3, 1], gold) + s.at(0, -2.5, radius - 0.9) + s.turn(0, 0, 45) + { glow: 0.5 },
  ])),
  s.around(2 * sectors, s.box([9.1, 2.8, 3], theme.tiles[1]) + s.at(0, -5.7, radius - 3.2)) + s.turn(0, 90 / sectors, 0),
];

local crag(width, depth, theme, seed) = s.cone(width, depth, theme.rock, 6) + s.rough(0.08, seed) + s.speckle(0.08) + s.turn(180, 0, 0);
local underside(theme) = [crag(36, 62, theme, 0) + s.at(0, -38, 0)] + [
  local depth = 26 + 7 * (i % 3), point = polar(33, 40 * i);
  crag(17, depth, theme, i) + s.at(point[0], -7 - depth / 2, point[1])
  for i in std.range(1, 9)
];

// They stand along the far half of the rim, where they hide nobody.
local columnAngles = [-90, -45, 45, 90];
local columnHeight = 20;
local column(theme) = [
  s.box([8, 3, 8], theme.stone, 0.6) + s.at(0, 1.5, 0),
  s.cylinder(2.9, columnHeight - 5, theme.tiles[0], 8) + s.at(0, columnHeight / 2 - 0.5, 0),
  s.lathe([[0, 0], [3.2, 0], [5.2, 3.4], [4.2, 3.4], [0, 2]], gold, 8) + s.at(0, columnHeight - 3, 0),
  s.extrusion([[-2.4, 0], [2.4, 0], [2.4, -10], [0, -8], [-2.4, -10]], 0.5, theme.trim) + s.at(0, columnHeight - 4, -3.2),
];
local stump(theme, height) = [
  s.box([7, 2.4, 7], theme.stone, 0.6) + s.at(0, 1.2, 0),
  s.cylinder(2.6, height, theme.tiles[0], 7) + s.rough(0.08, height) + s.at(0, 2 + height / 2, 0),
];
local ruins(theme) = [s.group(column(theme)) + onRim(radius - 5, angle) for angle in columnAngles]
                     + [s.group(stump(theme, 3 + std.abs(angle) % 7)) + onRim(radius - 5, angle) for angle in [-112, -68, -22, 22, 68]];

local flame(theme, angle) = { name: 'Brazier%d' % angle } + onRim(radius - 5, angle) + { children: [{
  name: 'Flame',
  position: [0, columnHeight, 0],
  components: [
    s.stream(16, theme.fire, [0.5, 0.8], [7, 12], [3, 5.5]) + s.fromCone(10, 1.8) + s.madeOf(s.sphere(0.5, '#ffffff', 1) + s.glow)
    + s.shrinking + { realTime: true, prewarm: 1 },
  ],
}] };

function(theme) s.model('Stage', floor(theme) + underside(theme) + ruins(theme) + [
  s.cylinder(7.5, 0.2, gold, 12) + s.at(0, 0, -middle),
  s.cylinder(6.5, 0.3, theme.trim, 12) + s.at(0, 0, -middle),
]) + s.at(0, 0, middle) + { children: [flame(theme, angle) for angle in columnAngles] }
