// What flies about in the arena, in scene units. Each effect waits until it is played.
local s = import 'lib/shapes.libsonnet';

local puff = s.sphere(0.5, '#ffffff') + { glow: 0.6 };
local flatRing = s.ring(0.465, 0.5, 0.004, '#ffffff', 28) + s.glow;

local dust(count, from, speed, size) =
  s.burst(count, ['#ffffff', '#fff3d6'], [0.45, 0.75], speed, size) + s.fromRing(from) + s.madeOf(puff) + s.shrinking + { drag: 4 };
local waves(size, seconds) =
  s.burst(1, '#ffffffd0', seconds, 0, size) + s.sizes([0.15, 0.6, 0.85, 1]) + s.fading + { mesh: s.mesh(flatRing), facing: 'Emitter' };

{
  landing(name):: s.effect(name, [dust(14, 3, [26, 44], [2.2, 4]), waves(44, 0.4)]),

  slam(name, colors):: s.effect(name, [
    dust(18, 6, [45, 80], [4.5, 8]),
    waves(100, 0.45),
    s.burst(20, colors, [0.7, 1.1], [35, 70], [1.4, 3.4]) + s.fromCone(55, 5) + s.madeOf(s.rock(0.5, '#ffffff')) + s.shrinking
    + { gravityMultiplier: 12 },
    s.burst(18, ['#fff3a8', '#ffb52e'], [0.2, 0.4], [90, 150], 0.9) + s.fromCone(75, 4) + s.streaks(9) + s.shrinking + { drag: 3 },
  ]),

  // Rings of sound, which leave along the object's +y.
  roar(name):: s.effect(name, [waves(60, 0.5) { bursts: [], rate: 7, duration: 0.85, speed: 40 } + s.fromCone(0)]),

  confetti(name):: s.effect(name, [
    s.stream(55, ['#ff5a6e', '#ffd84d', '#5fd14b', '#4fb4ff', '#c07bff'], 2.2, [-20, -12], [0.7, 1.1]) + s.fromBox([56, 1, 30], 15)
    + s.madeOf(s.box([1, 0.6, 0.08], '#ffffff') + { glow: 0.6 }) + s.sizes([1, 1, 1, 0]) + { realTime: true },
  ]),

  glitter(rate, radius):: s.stream(rate, ['#ffffff', '#ffe98f'], [0.5, 0.9], [1, 5], [0.8, 1.6]) + s.fromSphere(radius)
                          + s.madeOf(s.star(0.6, 0.1, '#ffffff', 4, 0.3) + s.glow) + s.sizes([0, 1, 0.7, 0]) + { realTime: true },

  // A wheel of light that faces -z.
  rays(name, length):: s.model(name, [
    s.extrusion([[0, 0], [-0.13 * length, length], [0.13 * length, length]], 0.05, '#ffffff') + s.turn(0, 0, 36 * i)
    for i in std.range(0, 9)
  ], s.unlit('#fffbd6b0')) + { components+: [s.spin(0, 0, 35) { realTime: true }] },

  shadow(radius):: s.model('Shadow', s.cylinder(radius, 0.1, '#ffffff', 16), s.unlit('#2a183840')) + s.at(0, 0.3, 0),
}
