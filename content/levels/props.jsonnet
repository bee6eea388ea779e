// What drifts past in the sky, about one unit in radius. The white ones take their colour from the level.
local s = import 'lib/shapes.libsonnet';

local shard(height, lean) = s.lathe([[0, -height], [0.3, -0.4 * height], [0.3, 0.5 * height], [0, height]], '#ffffff', 5)
                            + { glow: 0.45 } + s.at(0.45 * lean, 0, 0) + s.turn(0, 0, -24 * lean);
// Each puff is [x, z, radius].
local cloud(puffs) = s.mesh([
  s.sphere(puff[2], '#ffffff') + s.smooth + { glow: 0.72 } + s.scale([1, 0.8, 1]) + s.at(puff[0], puff[2] / 2, puff[1])
  for puff in puffs
]);
local pine(x, z, height) = s.cone(0.3 * height, height, '#1f9a4d', 5) + s.at(x, height / 2, z);

{
  Cloud: cloud([[0, 0, 0.55], [-0.55, 0.1, 0.38], [0.55, -0.05, 0.42], [0.1, 0.48, 0.34]]),
  LongCloud: cloud([[-0.25, 0, 0.48], [0.35, 0.1, 0.4], [-0.78, 0.08, 0.28], [0.8, -0.02, 0.25]]),
  Rock: s.mesh(s.rock(1, '#ffffff', 1)),
  Boulder: s.mesh(s.rock(1, '#ffffff', 5, 2) + s.scale([1.2, 0.8, 1])),
  Crystal: s.mesh([shard(1.3, 0), shard(0.8, 1), shard(0.7, -1)]),
  Star: s.mesh(s.star(1, 0.45, '#ffffff') + { glow: 0.8 }),
  Bubble: s.mesh(s.sphere(0.8, '#ffffff') + s.smooth + { glow: 0.5 }),
  Hoop: s.mesh(s.torus(0.8, 0.5, '#ffffff', 8) + { glow: 0.3 }),
  Isle: s.mesh([
    s.cone(1.3, 1.7, ['#a8703f', '#8d7f96'], 6) + s.rough(0.1, 2) + s.turn(180, 0, 0) + s.at(0, -0.95, 0),
    s.cylinder(1.45, 0.3, '#d9b27a', 7) + s.at(0, -0.15, 0),
    s.cylinder(1.25, 0.25, '#7fdc55', 7),
    s.cylinder(0.42, 0.3, '#4fc4ff', 6) + s.scale([1.3, 1, 1]) + s.at(0.25, 0, -0.5),
    pine(0.5, 0.45, 1.3),
    pine(-0.2, 0.65, 0.9),
    pine(-0.65, -0.1, 1),
  ]),
}
