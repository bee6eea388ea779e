// Particle templates. The game copies one for each use.
local coins = import 'foes/coins.jsonnet';
local foes = import 'foes/effects.libsonnet';
local hero = import 'hero/effects.libsonnet';
local s = import 'lib/shapes.libsonnet';
local tree = import 'older/tree.libsonnet';

local rubble = ['#b9b0c4', '#8d7f96', '#ffc93c', '#6fb8ff'];

local once(effect) =
  local playing = tree.changing(effect, 'ParticleSystem', { playOnEnable: true });
  playing { components: [super.components[0] { destroyWhenDone: true }] };

// A coin that expires is never paid, so they live far longer than any flight.
local coin(size) = {
  type: 'ParticleSystem',
  mesh: tree.component(coins.Coin001, 'ParticleSystem').mesh,
  facing: 'Tumble',
  spin: [300, 600],
  lifetime: 20,
  size: size,
  worldSpace: true,
  drag: 5,
};

{
  // The game scales this one by the enemies' growth alone, and the explosions by their whole size.
  Impact: once(foes.impact('Impact', rubble)) + s.scale(0.35),
  Shatter: once(foes.shatter('Shatter', rubble)),
  Blast: once(foes.blast('Blast', rubble)),
  Death: once(hero.death),
  Kick: hero.kick,
  Glint: once({ name: 'Glint', components: [s.burst(2, '#ffe14d', 0.3, [10, 25], 1.2) + s.shrinking] }),

  // The game sets the rate to the strike's percentage, so the duration decides what a planet pays.
  Coins: { name: 'Coins', components: [coin(3.2) + s.fromCone(80, 10) + { duration: 0.4, speed: [90, 170] }] },
  BossCoins: {
    name: 'BossCoins',
    components: [coin(3.2) + s.fromCone(70, 4) + { duration: 0.05, bursts: [{ count: 6 }], speed: [90, 140] }, { type: 'legacy.CoinParticlesScript' }],
  },
}
