// What the hero throws off as he falls, dashes, lands and dies. All of it waits until it is played.
local s = import 'lib/shapes.libsonnet';

local fire = ['#fff3a8', '#ffd84d', '#ff9f1c', '#ff6a2e'];
local ember = s.sphere(0.5, '#ffffff', 1) + s.glow;
local puff = s.sphere(0.5, '#ffffff') + { glow: 0.6 };

local effect(name, height, systems) = s.effect(name, systems) + s.at(0, height, 0);
local dustRing(count, speed, size) =
  s.burst(count, '#ffffff', [0.4, 0.7], speed, size) + s.fromRing(2) + s.madeOf(puff) + s.shrinking + { drag: 4, realTime: true };
local ribbon(name, width, color, hardness=2) = {
  name: name,
  position: [0, 5, 0],
  components: [s.trail(width, 0.16, color, { realTime: true, hardness: hardness })],
};

{
  // Streaks of air that rush up past him.
  wind: effect('Wind', -70, [
    s.stream(50, '#ffffffa0', 0.5, [220, 280], [0.25, 0.5]) + s.fromBox([80, 1, 40]) + s.streaks(45),
  ]),

  trail: ribbon('DashTrail', 6, '#ffffffc0') { active: false },

  // The perfect dash turns him into a comet.
  comet: {
    name: 'Comet',
    active: false,
    children: [
      ribbon('CometTail', 11, '#ffb52e', hardness=1) { position: [0, 3, 5] },
      { name: 'CometHead', position: [0, 1, 3], components: [
        s.stream(40, '#ffc93c', 0.12, 0, [18, 24]) + s.fading + { prewarm: 0.1 },
      ] },
      { name: 'CometSparks', position: [0, 4, 0], components: [
        s.stream(90, fire, [0.2, 0.35], [70, 130], [0.8, 2]) + s.fromCone(14, 6) + s.madeOf(ember) + s.shrinking + { prewarm: 0.1 },
      ] },
    ],
  },

  // A ring of air where a dash sets off.
  kick: effect('Kick', 6, [dustRing(12, [35, 50], [1.2, 2]) { lifetime: [0.2, 0.35], worldSpace: true }]),

  dust: effect('Dust', 0.5, [
    dustRing(16, [28, 48], [2, 3.6]),
    s.burst(12, ['#b9b0c4', '#a8703f', '#6fd24f'], [0.5, 0.8], [18, 32], [0.5, 1.1]) + s.fromCone(55, 3)
    + s.madeOf(s.rock(0.5, '#ffffff')) + s.shrinking + { gravityMultiplier: 8, realTime: true },
  ]),

  death: effect('Death', 4, [
    s.burst(16, '#ffffff', [0.5, 0.9], [25, 60], [5, 10]) + s.fromSphere(2) + s.madeOf(puff) + s.shrinking + { drag: 4, realTime: true },
    s.burst(12, '#ffd84d', [0.8, 1.2], [45, 75], [3.5, 5.5]) + s.fromCone(70) + s.madeOf(s.star(0.6, 0.2, '#ffffff') + s.glow)
    + s.shrinking + { gravityMultiplier: 5, drag: 1.5, realTime: true },
    s.burst(22, fire, [0.25, 0.45], [70, 120], 0.8) + s.streaks(9) + s.shrinking + { drag: 3, realTime: true },
  ]),

  confetti: effect('Confetti', -14, [
    s.stream(60, ['#ff5a6e', '#ffd84d', '#5fd14b', '#4fb4ff', '#c07bff'], 1.3, [25, 45], [0.8, 1.3]) + s.fromBox([50, 1, 24], 10)
    + s.madeOf(s.box([1, 0.6, 0.08], '#ffffff') + { glow: 0.6 }) + s.shrinking + { realTime: true },
  ]),
}
