// Coins that burst out and fly to the hero. The game sets their number and their size.
local e = import 'lib/events.libsonnet';
local motion = import 'lib/motion.libsonnet';
local s = import 'lib/shapes.libsonnet';
local c = import 'lib/wiring.libsonnet';

// Game time. A coin that expires is never paid, so this is far longer than any flight.
local lifetime = 8;

local coin = [
  s.cylinder(0.56, 0.12, '#a85a10', 10) + s.turn(90, 0, 0) + s.glow,
  s.cylinder(0.5, 0.16, '#ffb81f', 10, 0.04) + s.turn(90, 0, 0) + { glow: 0.6 },
  s.cylinder(0.38, 0.18, '#ffd84d', 10) + s.turn(90, 0, 0) + { glow: 0.7 },
  s.extrusion([[0, 0.26], [0.18, 0], [0, -0.26], [-0.18, 0]], 0.22, '#fff6c0') + s.glow,
];

local coins(name, spread) = {
  name: name,
  components: [
    { type: 'EntityLink' },
    s.burst(1, '#ffffff', lifetime, 0, 4) + s.madeOf(coin, [200, 400]) + s.onDemand + { worldSpace: true, drag: 5 } + spread,
    { type: 'CoinsMover_MBeh', _system: '.', _entLink: '.' },
    // Unlike a delayed command, a timeline stops when the copy goes back to its pool.
    motion.timeline([motion.signals(motion.signal(lifetime, c.command('Ent_Destroy', { _providerEnt: e.linked() })))]),
    // The amount is set after the view is linked.
    e.view.own([e.its.coins([c.command('CoinsMover_Begin', { _coinsMover: '.' }), c.particles('.'), c.timeline('.')]) + e.changesOnly]),
    e.view.onSessionEnd([c.command('Ent_Destroy', { _providerEnt: e.linked() })]),
  ],
};

{
  // From a dead enemy: a wide ring, clear of the explosion.
  Coin001: coins('Coin001', s.fromRing(6) { speed: [50, 90] }),
  // From a chest: a fountain.
  Coin002: coins('Coin002', s.fromCone(40, 2) { speed: [90, 150] }),
}
