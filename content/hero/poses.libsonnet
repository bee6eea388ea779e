// The hero's poses. Each names every joint, so that any two blend cleanly.
// Angles are [x, y, z]: +x leans a body forward and swings a hanging limb back; +z swings a hanging limb to his right.
local rig = import 'hero/rig.libsonnet';

local neutral = {
  shift: [0, 0, 0],  // of the hips
  eyesOpen: 1,
  mouthOpen: 0.45,
  hips: [0, 0, 0],
  chest: [0, 0, 0],
  head: [0, 0, 0],
  cape: [8, 0, 0],
  capeTip: [4, 0, 0],
  armL: [0, 0, -16],
  armR: [0, 0, 16],
  forearmL: [-20, 0, 0],
  forearmR: [-20, 0, 0],
  hammer: [90, 0, 0],
  twist: [0, 0, 0],  // of the hammer about its shaft
  thighL: [0, 0, -7],
  thighR: [0, 0, 7],
  shinL: [0, 0, 7],
  shinR: [0, 0, -7],
};

// Falling, he fights side-on to the cameras behind him, so that they see the hammer's whole arc.
local sideOn = 105;

{
  // Turns a stance, such as `poses.stand { head: [10, 0, 0] }`, into a pose for motion.key.
  pose(stance):: {
    [rig.joints[joint]]: { rotation: stance[joint] }
    for joint in std.objectFields(rig.joints)
    if joint in stance
  } + {
    [rig.joints.hips]+: { position: [rig.hipsAtRest[i] + stance.shift[i] for i in [0, 1, 2]] },
    [rig.joints.eyes]: { scale: [1, stance.eyesOpen, 1] },
    [rig.joints.mouth]: { scale: [1, stance.mouthOpen, 1] },
  },

  // At ease: the hammer stands upright in his fist, and the other hand is on his hip.
  rest:: neutral {
    chest: [-4, 0, 0],
    armL: [18, 0, -42],
    forearmL: [-25, 0, 78],
    armR: [-8, 22, 24],
    forearmR: [-78, 0, 0],
    hammer: [88, 58, 0],
    twist: [0, 65, 0],
  },

  // On guard, with the hammer ready.
  stand:: neutral {
    shift: [0, -0.3, 0],
    hips: [0, 20, 0],
    chest: [8, 0, 0],
    head: [-10, -20, 0],
    armL: [-35, 0, -30],
    forearmL: [-75, 0, 0],
    armR: [-10, 45, 42],
    forearmR: [-50, 0, 0],
    hammer: [100, 0, 0],
    thighL: [-32, 0, -14],
    shinL: [34, 0, 12],
    thighR: [4, 0, 18],
    shinR: [24, 0, -14],
    cape: [16, 0, 0],
  },

  // Head first, behind the hammer.
  dive:: neutral {
    hips: [138, 155, 0],
    chest: [-12, 0, 0],
    head: [-32, 0, 0],
    armL: [25, 0, -58],
    forearmL: [-25, 0, 0],
    armR: [-140, 0, 14],
    forearmR: [-12, 0, 0],
    hammer: [165, 0, 0],
    twist: [0, 90, 0],
    thighL: [8, 0, -14],
    shinL: [55, 0, 0],
    thighR: [14, 0, 14],
    shinR: [20, 0, 0],
    cape: [34, 0, 0],
    capeTip: [14, 0, 0],
    mouthOpen: 0.8,
  },

  tuck:: self.dive {
    chest: [25, 0, 0],
    head: [15, 0, 0],
    armL: [-55, 0, -15],
    forearmL: [-70, 0, 0],
    armR: [-50, 0, 40],
    forearmR: [-50, 0, 0],
    hammer: [110, 0, 0],
    thighL: [-95, 0, -10],
    shinL: [110, 0, 0],
    thighR: [-95, 0, 10],
    shinR: [110, 0, 0],
  },

  // Arched in the air, with the hammer far behind his head.
  windUp:: neutral {
    hips: [12, sideOn, 0],
    chest: [-12, 22, 0],
    head: [30, 0, 0],
    armL: [-75, 0, -28],
    forearmL: [-25, 0, 0],
    armR: [-150, 0, 32],
    forearmR: [-30, 0, 0],
    hammer: [140, 0, 0],
    thighL: [-62, 0, -8],
    shinL: [85, 0, 0],
    thighR: [28, 0, 10],
    shinR: [72, 0, 0],
    cape: [82, 0, 0],
    capeTip: [28, 0, 0],
    eyesOpen: 0.8,
    mouthOpen: 1.2,
  },

  fullWindUp:: self.windUp {
    hips: [-14, sideOn, 0],
    chest: [-32, 28, 0],
    armR: [-170, 0, 28],
    forearmR: [-45, 0, 0],
    mouthOpen: 1.6,
  },

  // The hammer's face meets the ground before his feet.
  smash:: neutral {
    shift: [-4, 1, 1],
    hips: [32, sideOn, 0],
    chest: [22, -18, 0],
    head: [-22, 14, 0],
    armL: [45, 0, -45],
    armR: [-95, 0, 0],
    forearmR: [-8, 0, 0],
    hammer: [140, 0, 0],
    thighL: [-85, 0, -12],
    shinL: [70, 0, 0],
    thighR: [10, 0, 12],
    shinR: [50, 0, 0],
    cape: [95, 0, 0],
    capeTip: [35, 0, 0],
    eyesOpen: 0.6,
    mouthOpen: 1.8,
  },

  flail(side):: neutral {
    hips: [-35, 160, 12 * side],
    head: [-5, 20 * side, 0],
    armL: [40 * side, 0, -120 + 30 * side],
    armR: [-40 * side, 0, 120 + 30 * side],
    forearmL: [-40, 0, 0],
    forearmR: [-40, 0, 0],
    hammer: [170, 0, 0],
    thighL: [-25 + 45 * side, 0, -22],
    shinL: [45 + 35 * side, 0, 0],
    thighR: [-25 - 45 * side, 0, 22],
    shinR: [45 - 35 * side, 0, 0],
    cape: [110, 0, 15 * side],
    capeTip: [30 * side, 0, 0],
    eyesOpen: 1.45,
    mouthOpen: 2,
  },

  // Feet first, about to land.
  drop:: neutral {
    head: [18, 0, 0],
    armL: [0, 0, -105],
    armR: [-20, 0, 115],
    hammer: [160, 0, 0],
    thighL: [-45, 0, -8],
    shinL: [70, 0, 0],
    cape: [140, 0, 0],
    capeTip: [20, 0, 0],
    mouthOpen: 1,
  },

  kneel:: neutral {
    shift: [0, -1.3, 0],
    hips: [18, 0, 0],
    chest: [22, 0, 0],
    head: [-14, 0, 0],
    armL: [-48, 0, -14],
    forearmL: [-8, 0, 0],
    armR: [10, 0, 78],
    hammer: [165, 0, 0],
    thighL: [-25, 0, -16],
    shinL: [100, 0, 0],
    thighR: [-100, 0, 18],
    shinR: [85, 0, 0],
    cape: [45, 0, 0],
    eyesOpen: 0.6,
  },

  // The hammer held high.
  cheer:: neutral {
    chest: [-10, 0, 8],
    head: [-12, 0, -4],
    armL: [-20, 0, -62],
    forearmL: [-105, 0, 0],
    armR: [0, 0, 142],
    forearmR: [-10, 0, 0],
    hammer: [168, 0, 0],
    twist: [0, 90, 0],
    cape: [30, 0, 0],
    mouthOpen: 1.6,
  },
}
