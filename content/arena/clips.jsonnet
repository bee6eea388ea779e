// What a giant does: '@arena/clips/Slam'. He faces -z, so +x swings a hanging limb forward and leans him back.
local rig = import 'arena/rig.libsonnet';
local motion = import 'lib/motion.libsonnet';

local head = rig.joints.head;
local limbs = [name for name in std.objectFields(rig.joints) if name != 'body'];

local pose(stance) = motion.mix([
  motion.turned({ [rig.joints[joint]]: stance[joint] for joint in std.objectFields(rig.joints) }),
  {
    Body: { position: stance.shift, scale: stance.swell },
    [rig.joints.torso]: { scale: stance.breath },
    [head + '/Jaw']: { scale: stance.jaw },
    [head + '/Jaw/Mouth']: { active: !stance.gasps },
    [head + '/Jaw/Gasp']: { active: stance.gasps },
  },
  { [head + socket + '?']: { scale: stance.eyes } for socket in ['/Socket0', '/Socket1'] },
]);
local key(time, stance, ease=null) = motion.key(time, pose(stance), ease);
local cycle(seconds, stances) = motion.cycle(seconds, std.map(pose, stances));
local flash(time, strength) = motion.key(time, { [rig.joints[name]]: { flash: [1, 0.95, 0.8, strength] } for name in limbs });

local guard = {
  shift: [0, 0, 0],
  swell: 1,
  breath: 1,
  jaw: [1.15, 1, 1],
  eyes: 1,
  gasps: false,
  body: [0, 0, 0],
  legL: [0, -14, 0],
  legR: [0, 14, 0],
  torso: [-7, 0, 0],
  head: [-3, -8, 0],
  armL: [12, 0, 22],
  forearmL: [42, 0, -12],
  armR: [14, 14, -24],
  forearmR: [72, 0, 0],
  weapon: [-78, 0, 12],
};
local inhale = guard { breath: 1.035, torso: [-3, 3, 1], head: [-8, -12, -3], armL: [8, 0, 28], forearmR: [82, 0, 0], jaw: [1.15, 1.2, 1] };
local hunched = guard { torso: [-24, 0, 0], head: [-8, 0, 0], armL: [50, 0, 0], forearmL: [85, 0, -30], armR: [40, 0, -14], breath: 0.96, eyes: 0.8 };
local roar(side) = guard {
  breath: 1.07,
  torso: [2, 0, 0],
  head: [-4, 7 * side - 6, 4 * side],
  armL: [10, 0, 78 + 3 * side],
  forearmL: [20, 0, 80],
  armR: [10, 0, -78 + 3 * side],
  forearmR: [20, 0, -70],
  weapon: [-150, 0, 0],
  jaw: [1.4, 1.8, 1.1],
  eyes: [1.05, 0.85, 1],
};
local raised(side) = guard {
  torso: [4, 6, -9 + side],
  head: [-17, -20, 9],
  legL: [26, -14, 6],
  armL: [38, 0, 20],
  forearmL: [62, 0, -25],
  armR: [84 + 2 * side, 62, 0],
  forearmR: [72, 0, 0],
  weapon: [-140 + 3 * side, 0, 0],
  jaw: [1.35, 1.6, 1],
  eyes: 1.1,
};
// The weapon's head lies where the hero stands.
local smashed = guard {
  shift: [0, -0.5, 0],
  torso: [-33, -21, 0],
  head: [16, 16, 0],
  armL: [-20, 0, 50],
  armR: [62, 0, 0],
  forearmR: [12, 0, 0],
  weapon: [-147, 0, 0],
  jaw: [1.35, 0.8, 1],
  eyes: 0.85,
};
local struck = guard {
  shift: [0, 0, 3],
  body: [7, 0, 0],
  torso: [15, 8, 4],
  head: [8, -18, 14],
  legL: [30, -14, 0],
  armL: [55, 0, 62],
  armR: [45, 0, -58],
  gasps: true,
  jaw: 1.4,
  eyes: 1.35,
};
local laugh(up) = guard {
  shift: [0, up, 0],
  breath: 1 + 0.04 * up,
  torso: [7 + 3 * up, 0, 0],
  head: [8 + 8 * up, -8, 0],
  armL: [25, 0, 25],
  forearmL: [80, 0, -55],
  armR: [10, 0, -70],
  forearmR: [20, 0, -60 - 8 * up],
  weapon: [-150, 0, 0],
  jaw: [1.4, 1.2 + 0.6 * up, 1],
  eyes: [1, 0.55, 1],
};
local reeling(side, size) = struck {
  swell: size,
  body: [2, 0, 5 * side],
  torso: [0, -10, 0],
  head: [-4, 18 * side - 15, 10 * side],
  armL: [10, 0, 85 + 20 * side],
  armR: [10, 0, -85 + 20 * side],
  forearmR: [20, 0, -30],
  weapon: [-160, 0, 0],
  eyes: 1.15 * size,
};

{
  Idle: cycle(2.2, [guard, inhale]),

  Roar: motion.clip(
    [key(0, guard), key(0.3, hunched)] + [key(0.5 + 0.11 * i, roar(if i % 2 == 0 then 1 else -1)) for i in std.range(0, 7)] + [key(1.7, guard)]
  ),

  Flinch: motion.clip([
    key(0, guard { gasps: true }),
    key(0.07, struck, 'OutQuad'),
    key(0.25, struck { head: [10, 12, -8] }),
    key(0.6, guard),
    flash(0, 0.4),
    flash(0.22, 0),
  ]),

  Raise: motion.clip([key(0, guard), key(0.2, hunched), key(0.55, raised(0), 'OutBack')]),
  Poised: cycle(0.3, [raised(1), raised(-1)]),

  // The weapon meets the floor after 0.16 seconds.
  Slam: motion.clip([
    key(0, raised(0)),
    key(0.16, smashed, 'InQuad'),
    key(0.24, smashed { shift: [0, 0.8, 0], torso: [-30, -21, 0] }),
    key(0.55, smashed { eyes: 1.15 }),
    key(1, guard),
  ]),

  Gloat: cycle(0.34, [laugh(0), laugh(1)]),

  // He swells until he bursts.
  Die: motion.clip(
    [key(0, struck)] + [key(0.2 * i, reeling(if i % 2 == 0 then 1 else -1, 1 + 0.004 * i * i)) for i in std.range(1, 6)]
    + [flash(0.15 * i, if i % 2 == 0 then 0.15 + 0.07 * i else 0) for i in std.range(0, 8)]
  ),
}
