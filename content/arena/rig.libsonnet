// The skeleton that all giants share. A giant is about 55 units tall, stands on his origin and faces -z.
// He holds his weapon on the -x side; its head is 22 units from the fist.
local face = import 'foes/face.libsonnet';
local s = import 'lib/shapes.libsonnet';

local torso = 'Body/Torso';

{
  // The paths by which clips name the joints.
  joints:: {
    body: 'Body',
    legL: 'Body/LegL',
    legR: 'Body/LegR',
    torso: torso,
    head: torso + '/Head',
    armL: torso + '/ArmL',
    armR: torso + '/ArmR',
    forearmL: self.armL + '/ForearmL',
    forearmR: self.armR + '/ForearmR',
    weapon: self.forearmR + '/Weapon',
  },

  // `look` has a list of parts for each bone, measured from its joint. The head is a ball of radius 50, as faces need.
  body(look)::
    local bone(name, parts, position, children=[]) = s.model(name, parts) { position: position, children: children };
    local arm(side, x, held) = bone('Arm' + side, look.arm(std.sign(x)), [x, 20, 0], [bone('Forearm' + side, look.forearm, [0, -12, 0], held)]);
    {
      name: 'Body',
      children: [
        bone('LegL', look.leg, [9, 14, 0]),
        bone('LegR', look.leg, [-9, 14, 0]),
        bone('Torso', look.torso, [0, 15, 0], [
          bone('Head', look.head, [0, 27, -8], face.objects(look.eyes, look.mouth)) + s.scale(0.23),
          arm('L', 19, []),
          arm('R', -19, [bone('Weapon', look.weapon, [0, -12, 0])]),
        ]),
      ],
    },
}
