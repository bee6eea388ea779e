// The skeleton that all three looks share. The hero is 10 units tall, stands on his origin and faces +z.
// A look is a table of part lists, one for each bone, and every bone's parts are measured from its joint.
local s = import 'lib/shapes.libsonnet';

local hips = 'Spin/Hips';
local chest = hips + '/Chest';
local head = chest + '/Head';

{
  // The paths by which clips name the joints. `spin` turns the whole body about its middle, whatever the pose.
  joints:: {
    spin: 'Spin',
    hips: hips,
    chest: chest,
    head: head,
    eyes: head + '/Eyes',
    mouth: head + '/Mouth',
    cape: chest + '/Cape',
    capeTip: chest + '/Cape/CapeTip',
    armL: chest + '/ArmL',
    armR: chest + '/ArmR',
    forearmL: self.armL + '/ForearmL',
    forearmR: self.armR + '/ForearmR',
    hammer: self.forearmR + '/Grip',
    twist: self.hammer + '/Hammer',
    thighL: hips + '/ThighL',
    thighR: hips + '/ThighR',
    shinL: self.thighL + '/ShinL',
    shinR: self.thighR + '/ShinR',
  },

  spinHeight:: 4.8,
  // Where the hips lie under `spin` while he stands upright.
  hipsAtRest:: [0, -1.9, 0],
  // From the fist to the middle of the hammer's head.
  hammerReach:: 4.6,

  // A clenched hand at the end of a forearm, bare or gloved.
  fist(color, size=1):: s.group(
    [s.box([1.2, 0.9, 1.3], color, 0.25) + s.at(0, 0.1, 0), s.box([0.5, 0.75, 0.4], color, 0.14) + s.at(0, -0.05, 0.75)]
    + [s.box([1.1, 0.6, 0.42], color, 0.13) + s.at(0, -0.45, z) for z in [-0.44, 0, 0.44]]
  ) + s.scale(size) + s.at(0, -1.5, 0),

  // The children of the animated object. `helmet` is a list of objects to put on the head; the game fills the
  // objects named Slot_* with the equipment that the player wears.
  bones(look, helmet=[])::
    local bone(name, parts, position, children=[]) = s.model(name, parts) { position: position, children: children };
    local slot(name, position=[0, 0, 0]) = { name: 'Slot_' + name, position: position };
    local arm(side, x, held) = bone('Arm' + side, look.arm, [x, 2.35, 0], [
      slot('Shoulder' + side),
      bone('Forearm' + side, look.forearm, [0, -1.45, 0], [slot('Arm' + side)] + held),
    ]);
    local leg(side, x) = bone('Thigh' + side, look.thigh, [x, -0.1, 0], [
      bone('Shin' + side, look.shin, [0, -1.15, 0], [slot('Leg' + side)]),
    ]);
    local hammer = {
      name: 'Grip',
      position: [0, -1.55, 0],
      children: [bone('Hammer', look.hammer, [0, 0, 0], [{ name: 'HammerHead', position: [0, $.hammerReach, 0] }])],
    };
    [{
      name: 'Spin',
      position: [0, $.spinHeight, 0],
      children: [bone('Hips', look.hips, $.hipsAtRest, [
        leg('L', -0.95),
        leg('R', 0.95),
        bone('Chest', look.chest, [0, 0.2, 0], [
          bone('Head', look.head, [0, 2.75, 0.1], [
            bone('Eyes', look.eyes, [0, 1.45, 1.6]),
            bone('Mouth', look.mouth, look.mouthAt),
            slot('Head', [0, 2.25, 0]) { children: helmet },
          ]),
          bone('Cape', look.cape, [0, 2.7, -1.35], [bone('CapeTip', look.capeTip, [0, -2, 0])]),
          arm('L', -look.shoulderWidth, []),
          arm('R', look.shoulderWidth, [hammer + s.turn(90, 0, 0)]),
        ]),
      ])],
    }],
}
