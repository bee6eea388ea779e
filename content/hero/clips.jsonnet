// The hero's clips, for the animated object of any look: '@hero/clips/Dive'.
local poses = import 'hero/poses.libsonnet';
local rig = import 'hero/rig.libsonnet';
local motion = import 'lib/motion.libsonnet';

local key(time, stance, ease=null) = motion.key(time, poses.pose(stance), ease);
local cycle(seconds, stances) = motion.cycle(seconds, std.map(poses.pose, stances));
local spun(time, angles, ease=null) = motion.key(time, motion.turned({ [rig.joints.spin]: angles }), ease);
local plus(angles, x, y=0, z=0) = [angles[0] + x, angles[1] + y, angles[2] + z];

// The wind beats the cape to one side or the other.
local gust(side) = { cape: plus(super.cape, 9 * side, 0, 5 * side), capeTip: plus(super.capeTip, -26 * side) };
local inhale = {
  shift: plus(super.shift, 0, 0.1),
  chest: plus(super.chest, -4),
  armR: plus(super.armR, -5),
  cape: plus(super.cape, 12, 0, 4),
  capeTip: plus(super.capeTip, 14),
};
local blink(time) = [
  motion.key(time + step[0], { [rig.joints.eyes]: { scale: [1, step[1], 1] } })
  for step in [[0, 1], [0.07, 0.1], [0.16, 1]]
];
// Sways between two stances while the cape flaps three times as fast.
local inWind(seconds, from, to) =
  local halfway = {
    [name]: if std.isArray(from[name]) then [(from[name][i] + to[name][i]) / 2 for i in [0, 1, 2]] else from[name]
    for name in std.objectFields(from)
  };
  cycle(seconds, [from + gust(1), from + gust(-1), halfway + gust(1), to + gust(-1), to + gust(1), halfway + gust(-1)]);

local rest = poses.rest;
local dive = poses.dive;
local windUp = poses.windUp;
local cheer = poses.cheer;
local stand = poses.stand;
local kneel = poses.kneel;

// In the arena he strikes straight ahead.
local ahead = { hips: [super.hips[0], 0, 0] };
local crouch = kneel { armR: [40, 0, 50], head: [-35, 0, 0], eyesOpen: 0.8 };
local leap = poses.fullWindUp + ahead;
local blow = poses.smash + ahead + { shift: [0, 1, -2] };
local tuck = poses.tuck { hips: [0, 0, 0] };
local carried(time, offset, ease=null) = motion.key(time, { [rig.joints.spin]: { position: plus(offset, 0, rig.spinHeight) } }, ease);

{
  // He breathes, looks about, and twirls his hammer.
  Idle: motion.clip([
    key(0, rest),
    key(1, rest + inhale),
    key(2, rest { head: [4, -24, 0] }),
    key(3, rest + inhale + { head: [-6, 22, 4] }),
    key(3.8, rest { head: [-8, 25, 0], forearmR: [-60, 0, 0], shift: [0, -0.15, 0] }),
    key(4.1, rest + inhale + { head: [-18, 25, 0], armR: [-20, 30, 45], twist: [0, 245, 0], mouthOpen: 1.2 }),
    key(4.6, rest { twist: [0, 425, 0], mouthOpen: 0.9 }),
    key(5.5, rest + inhale + { twist: [0, 425, 0] }),
    key(6.5, rest { twist: [0, 425, 0] }),
  ] + blink(1.4) + blink(4.9), loop=true),

  Stand: cycle(1.1, [poses.stand, poses.stand + inhale]),

  // A somersault that opens into the dive.
  Flip: motion.clip([
    key(0, poses.tuck { hips: [-330, 115, 0] }),
    key(0.3, poses.tuck { hips: [20, 140, 0] }, 'Linear'),
    key(0.5, dive, 'OutQuad'),
  ]),

  Dive: inWind(0.7, dive { hips: plus(dive.hips, 0, -7) }, dive { hips: plus(dive.hips, 5, 7), shinL: [20, 0, 0], shinR: [55, 0, 0] }),

  WindUp: inWind(1.2, windUp, windUp { shift: [0, 0.35, 0], chest: plus(windUp.chest, -7), armR: plus(windUp.armR, -9), shinR: [88, 0, 0] }),

  // The blow lands at the very end, because the game stretches this clip over the dash.
  Strike: motion.clip([key(0, windUp), key(0.18, poses.fullWindUp), key(0.3, poses.smash, 'InCubic')]),

  // Turns only the whole body, so that it adds to the strike.
  Whirl: motion.clip([key(0, windUp), spun(0, [0, 0, 0]), spun(0.22, [0, 0, -360], 'Linear')], loop=true),

  Flail: cycle(0.32, [poses.flail(1), poses.flail(-1)]),

  Drop: inWind(0.4, poses.drop, poses.drop { armL: [0, 0, -120] }),

  // From the touch of the ground to standing at ease.
  Land: motion.clip([
    key(0, poses.drop),
    key(0.07, poses.kneel { shift: [0, -1.55, 0], cape: [110, 0, 0] }, 'OutQuad'),
    key(0.5, poses.kneel),
    key(0.85, cheer),
    key(1.15, cheer + inhale),
    key(1.5, rest),
  ]),

  // From the touch of the arena's floor to standing on guard.
  Brace: motion.clip([key(0, poses.drop), key(0.07, kneel { cape: [110, 0, 0] }, 'OutQuad'), key(0.55, kneel), key(0.9, stand)]),

  // The dash cuts these two short when it arrives.
  Lunge: motion.clip([key(0, stand), key(0.12, crouch), key(0.24, leap), key(0.38, blow, 'InCubic')], events={ Leap: 0.14 }),
  Charge: motion.clip([
    key(0, stand),
    key(0.1, crouch),
    key(0.2, crouch { armR: [0, 0, 90] }),
    key(0.42, leap),
    key(0.52, blow, 'InCubic'),
    spun(0.1, [0, 0, 0]),
    spun(0.44, [0, -720, 0], 'InSine'),
  ], events={ PerfectLeap: 0.44 }),

  // A back flip from the blow to his feet.
  Recoil: motion.clip([
    key(0, blow),
    key(0.08, blow),
    key(0.2, tuck),
    key(0.37, kneel),
    key(0.6, stand),
    spun(0, [360, 0, 0]),
    spun(0.1, [360, 0, 0]),
    spun(0.36, [0, 0, 0], 'OutSine'),
  ]),

  // A cartwheel to his right, a breath while the blow falls, and a hop back.
  Dodge: motion.clip([
    key(0, crouch),
    key(0.14, tuck),
    key(0.3, poses.drop),
    key(0.4, kneel),
    key(1, kneel { head: [-10, -60, 0] }),
    key(1.15, poses.drop),
    key(1.32, crouch),
    key(1.45, stand),
    spun(0, [0, 0, 0]),
    spun(0.36, [0, 0, -360], 'InOutSine'),
    spun(1.33, [0, 0, -360]),
    spun(1.34, [0, 0, 0], 'Jump'),
    carried(0, [0, 0, 0]),
    carried(0.18, [9, 7, 0]),
    carried(0.38, [17, 0, 0], 'InSine'),
    carried(1, [17, 0, 0]),
    carried(1.16, [8, 4, 0]),
    carried(1.32, [0, 0, 0], 'InSine'),
  ]),

  Cower: motion.still(poses.pose(kneel { head: [-40, 0, 0], armL: [-150, 0, -10], armR: [-150, 0, 20], eyesOpen: 1.45, mouthOpen: 2 })),

  Victory: cycle(0.8, [
    cheer { shift: [0, -0.5, 0], armR: [0, 0, 115], thighL: [-30, 0, -10], shinL: [50, 0, 7], thighR: [-30, 0, 10], shinR: [50, 0, -7] },
    cheer { shift: [0, 1.5, 0], thighL: [-40, 0, -15], shinL: [80, 0, 0], cape: [10, 0, 0], mouthOpen: 2 },
    cheer { shift: [0, 0.9, 0], cape: [70, 0, 0], capeTip: [30, 0, 0] },
  ]),
}
