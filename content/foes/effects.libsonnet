// Blows and explosions, sized for a body of radius 50 about their object; they grow with its scale.
// Each is an object whose particles wait until they are played. `colors` are those of the thing that breaks.
local s = import 'lib/shapes.libsonnet';

local fire = ['#fff3a8', '#ffd84d', '#ff9f1c', '#ff6a2e'];
local puff = s.sphere(0.5, '#ffffff') + { glow: 0.7 };
local chunk = s.rock(0.5, '#ffffff', 4);
local star = s.star(0.6, 0.2, '#ffffff') + s.glow;
local eyeball = [s.sphere(0.5, '#ffffff') + s.smooth + { glow: 0.7 }, s.sphere(0.26, '#2a1838') + s.at(0, 0.32, 0) + s.mirror];

local glare(size, seconds) = s.burst(1, '#fff2c0', seconds, 0, size) + s.shining + s.sizes([0.6, 1, 0.9]) + s.fading;
local shockwave(size, seconds, color) =
  s.burst(1, color, seconds, 0, size) + s.sizes([0.25, 0.65, 0.88, 1]) + s.fading
  + { mesh: s.mesh(s.ring(0.45, 0.5, 0.004, '#ffffff', 32) + s.glow), facing: 'Emitter' };
local sparks(count, speed) = s.burst(count, fire, [0.25, 0.5], speed, [2, 3.5]) + s.fromSphere(20) + s.streaks(10) + s.shrinking + { drag: 3 };
local debris(count, colors, speed, size) =
  s.burst(count, colors, [0.65, 1], speed, size) + s.fromSphere(46) + s.madeOf(chunk, [-260, 260]) + s.sizes([1, 1, 0.9, 0.7, 0]) + { drag: 2 };
local cloud(count, colors, lifetime, speed, size) =
  s.burst(count, colors, lifetime, speed, size) + s.fromSphere(38) + s.madeOf(puff, [-60, 60]) + s.sizes([0.7, 1, 0.7, 0.35, 0]) + { drag: 5 };
local stars(count, speed) = s.burst(count, '#ffe14d', [0.6, 1], speed, [9, 15]) + s.fromSphere(15) + s.madeOf(star) + s.shrinking + { drag: 3 };
local eyes = s.burst(2, '#ffffff', 0.9, [150, 190], 22) + s.fromRing(20) + s.madeOf(eyeball) + s.sizes([1, 1, 1, 0]) + { drag: 2.2 };

{
  // Where a blow lands on something that survives it.
  impact(name, colors):: s.effect(name, [
    glare(110, 0.14),
    shockwave(170, 0.3, '#ffffff'),
    sparks(14, [220, 380]),
    stars(5, [130, 220]),
    s.burst(8, colors, [0.4, 0.7], [120, 220], [6, 12]) + s.fromCone(75, 8) + s.madeOf(chunk) + s.shrinking + { drag: 2.5 },
  ]),

  // A body falls to pieces.
  shatter(name, colors):: s.effect(name, [
    glare(190, 0.18),
    shockwave(300, 0.4, '#ffffff'),
    cloud(14, ['#ffffff', '#fff3d6'], [0.3, 0.55], [130, 260], [34, 52]),
    debris(14, colors, [170, 300], [22, 38]),
    debris(22, colors, [220, 380], [6, 13]),
    sparks(16, [300, 480]),
    eyes,
  ]),

  // A body goes up in a ball of fire.
  blast(name, colors):: s.effect(name, [
    glare(280, 0.25),
    shockwave(460, 0.5, '#ffe9a0'),
    shockwave(300, 0.6, '#ffffff'),
    cloud(22, fire, [0.4, 0.7], [120, 330], [32, 56]),
    debris(14, colors, [220, 360], [18, 32]),
    debris(26, colors, [320, 540], [6, 13]),
    sparks(30, [400, 700]),
    stars(12, [260, 440]),
    eyes,
  ]),

  // The air that is pressed out between two hands.
  clap(name):: s.effect(name, [glare(120, 0.16), cloud(9, '#ffffff', [0.3, 0.5], [120, 220], [9, 16]), sparks(18, [200, 340])]),

  // Drops that fly off for as long as the object is active.
  sweat(name):: {
    name: name,
    active: false,
    components: [
      s.stream(9, '#aee9ff', 0.55, [45, 70], [5, 8]) + s.fromRing(46) + s.madeOf(s.sphere(0.5, '#ffffff') + s.smooth + { glow: 0.7 })
      + s.shrinking + { realTime: true },
    ],
  },
}
