// Names the equipment's resources and lists the catalogue's rows, so that the two cannot drift apart.
local armour = import 'hero/armour.libsonnet';
local helmets = import 'hero/helmets.libsonnet';
local looks = import 'hero/looks.libsonnet';
local s = import 'lib/shapes.libsonnet';

local id(group, number) = 'Equip_%s%02d' % [group, number];
local numbers(list) = std.range(1, std.length(list));
local groups = std.objectFields(armour);

// How an icon shows a piece: on a raised fist, on both shoulders of a torso, on a foot.
local body = looks.Arvend;
local wearing = {
  Arm(piece): s.group(body.forearm + piece) + s.turn(-155, 0, 0),
  Shoulder(piece): body.chest + [s.group(body.arm + piece) + s.at(body.shoulderWidth, 2.35, 0) + s.turn(0, 0, 12) + s.mirror],
  Leg(piece): body.shin + piece,
};
local iconAngles = { Arm: [5, 235, 0], Shoulder: [15, 195, 0], Leg: [12, 240, 0] };

// A boot is the same on either foot; the other pieces are alike front and back, so a half turn fits them to the left.
local toLeft(group) = if group == 'Leg' then {} else s.turn(0, 180, 0);

{
  resources:: {
    [id(group, n) + side.suffix]: s.model(group, armour[group][n - 1]) + side.turn
    for group in groups
    for n in numbers(armour[group])
    for side in [{ suffix: '_L', turn: toLeft(group) }, { suffix: '_R', turn: {} }]
  } + { [id('Head', n)]: helmets[n - 1] for n in numbers(helmets) },

  // Row 0 is the bare limb. The resources of a row are left, then right.
  tiers(group):: [
    {
      _icon: s.icon('@hero/limbs/' + id(group, n), { angle: iconAngles[group] }),
      _resIds: if n == 0 then [] else [id(group, n) + '_L', id(group, n) + '_R'],
    }
    for n in [0] + numbers(armour[group])
  ],

  // A card sells out where its rows end, so the last tier is repeated for some five hundred levels' worth.
  rows(group)::
    local tiers = self.tiers(group);
    std.makeArray(30, function(n) tiers[std.min(n, std.length(tiers) - 1)]),

  limbs:: {
    [id(group, n)]: s.model(group, wearing[group](([[]] + armour[group])[n]))
    for group in groups
    for n in [0] + numbers(armour[group])
  },

  helmetRows:: [
    { _icon: s.icon('@resources/' + id('Head', n), { angle: [12, 205, 0] }), _resIds: [id('Head', n)] }
    for n in numbers(helmets)
  ],
}
