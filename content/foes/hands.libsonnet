// A boss's two hands. With every tap they rise a step toward the hero, and after the last they clap.
local effects = import 'foes/effects.libsonnet';
local motion = import 'lib/motion.libsonnet';
local s = import 'lib/shapes.libsonnet';
local c = import 'lib/wiring.libsonnet';

// The steps share out the timeline up to the clap; the last one ends a little before it, with the hands drawn back.
local clapTime = 1.5;
local clapHeight = 140;
local sides = { Left: -1, Right: 1 };

// The palm faces -z and the fingers point up; the thumb is on the outer side.
local palm(side, look) = [
  s.box([32, 30, 14], look.skin, 5),
  s.sphere(9, look.palm) + s.scale([1.1, 1, 0.35]) + s.at(0, -1, -6),
  s.tube([[side * 11, -7, -1, 6.5], [side * 22, -1, -4, 5.5], [side * 26, 8, -7, 4.4]], look.skin),
  s.cone(4, 10, look.claws, 5) + s.at(side * 27.6, 12, -8.4) + s.turn(-15, 0, -side * 20),
  s.cylinder(14, 10, look.cuff, 8, 2) + s.scale([1, 1, 0.75]) + s.at(0, -19, 0),
  s.sphere(4, look.gem, 1) + s.at(0, -19, -10.5) + s.glow,
];
local fingers(look) = [
  s.group([
    s.tube([[0, -3, 0, 5.4], [0, 0.6 * length, -1, 5.2], [0, length, -5, 4.2]], look.skin),
    s.cone(4, 11, look.claws, 5) + s.at(0, length + 4, -7.4) + s.turn(-28, 0, 0),
  ]) + s.at(10.5 * i, 0, 0) + s.turn(0, 0, -11 * i)
  for i in [-1, 0, 1]
  for length in [22 - 4 * std.abs(i)]
];

local flexing(side) = motion.cycle(1.7 + 0.15 * side, [
  { '.': { position: [0, -2, 0] }, Fingers: { rotation: [6, 0, 0] } },
  { '.': { position: [0, 2, 0] }, Fingers: { rotation: [-26, 0, 0] } },
]);

local hand(name, look) = {
  name: name,
  rotation: [58, 0, 0],
  children: [{
    name: 'Wrist',
    children: [s.model('Palm', palm(sides[name], look)) {
      components+: [motion.playing(flexing(sides[name]), realTime=true)],
      children: [s.model('Fingers', fingers(look)) + s.at(0, 13, 0)],
    }],
  }],
};

// `turn` is 0 with the palms up, and 90 with the palms facing each other.
local pose(x, y, turn, lean) = motion.mix([{
  [name]: { position: [sides[name] * x, y, 0] },
  [name + '/Wrist']: { rotation: [0, sides[name] * turn, -sides[name] * lean] },
} for name in std.objectFields(sides)]);

local closing = motion.clip([
  motion.key(0, pose(76, 26, 15, 8)),
  motion.key(1, pose(38, 116, 50, 2), 'Linear'),
  motion.key(1.3, pose(46, clapHeight, 62, 8)),
  motion.key(clapTime, pose(8, clapHeight, 90, 0), 'InCubic'),
  motion.key(clapTime + 0.35, pose(8, clapHeight, 90, 0)),
  motion.key(clapTime + 0.9, pose(60, 70, 25, 8)),
]);

// `boss` names the boss's root object. `look` has the colours `skin`, `palm`, `claws`, `cuff` and `gem`.
function(boss, look) {
  name: 'Hands',
  components: [
    motion.timeline([
      motion.mark('Hands_Normalized', [0, clapTime]),
      motion.animate('.', motion.play(closing)),
      motion.signals(motion.signal(clapTime, [c.particles('Clap'), c.shake('Boss_DamageTake'), c.haptic('HeavyImpact')])),
    ]),
    { type: 'BossHands_MBeh', _gameEntProvider: c.get.linked(boss), _directorHands: '.', _moveSec: 0.2 },
  ],
  children: [hand(name, look) for name in std.objectFields(sides)] + [effects.clap('Clap') + s.at(0, clapHeight, 0)],
}
