// Faces for a ball of radius 50, drawn as in a portrait: looking along -z, with +y up.
// The objects' names are what the clips in foes/clips.jsonnet move.
local s = import 'lib/shapes.libsonnet';

local ink = '#2a1838';
local white = '#ffffff';
local tongue = '#ff6f8b';
local rad(degrees) = degrees * 3.14159265 / 180;
local lit = { glow: 0.7 };

// A place on the ball, turned so that its -z points outward.
local spot(latitude, longitude, radius) =
  local across = radius * std.cos(rad(latitude));
  s.at(across * std.sin(rad(longitude)), radius * std.sin(rad(latitude)), -across * std.cos(rad(longitude)))
  + s.turn(latitude, -longitude, 0);

local disc(radius, color, z=0, sides=12) = s.cylinder(radius, 2, color, sides) + s.turn(90, 0, 0) + s.at(0, 0, z) + s.glow;
// Points on an ellipse, clockwise from the top.
local arc(width, height, from, to, steps=8) = [
  [width * std.sin(a), height * std.cos(a)]
  for i in std.range(0, steps)
  for a in [rad(from + (to - from) * i / steps)]
];
local hole(outline, color=ink) = s.extrusion(outline, 12, color) + s.at(0, 0, 3) + s.glow;
local tooth(x, y, width, height) = s.box([width, height, 3], white, 0.7) + s.at(x, y, -3) + lit;
local fang(x, y, length, width=3.4) = s.extrusion([[-width, 0], [width, 0], [0, length]], 3, white) + s.at(x, y, -3.5) + lit;
local tongueAt(y, radius) = disc(radius, tongue, -2.6, 10) + { position: [0, y, -2.6], scale: [1, 1, 0.55] };

{
  local face = self,
  ink:: ink,
  spot:: spot,
  disc:: disc,

  // `slant` tips the brow toward the nose, and `lid` is the colour of a half-closed eyelid.
  eye(longitude, latitude=9, size=13, iris=ink, ball=white, brow=ink, slant=22, lid=null, extras=[])::
    local side = std.sign(longitude);
    local front = -0.55 * size;
    {
      place: spot(latitude, longitude, 48),
      ball: [
        disc(size + 1.4, ink, 0, 16) + s.scale([1, 3, 1.1]),
        s.sphere(size, ball, 3) + s.scale([1, 1.1, 0.6]) + s.smooth + lit,
      ] + (if lid == null then [] else [
             s.dome(size + 1.2, lid, 12) + s.scale([1, 1, 0.85]) + s.at(0, 0.15 * size, 0) + s.turn(0, 0, side * slant / 2),
           ]) + extras,
      pupil: [
        disc(0.52 * size, iris, front),
        disc(0.3 * size, ink, front - 0.3),
        disc(0.15 * size, white, front - 0.6, 8) + { position: [-0.2 * size, 0.2 * size, front - 0.6] },
      ],
      brow: if brow == null then [] else [
        s.box([2.1 * size, 0.46 * size, 9], brow, 1.5) + s.at(0, 1.02 * size, -5) + s.turn(0, 0, side * slant),
      ],
    },

  pair(apart=20, latitude=9, size=13, iris=ink, ball=white, brow=ink, slant=22, lid=null)::
    [face.eye(side * apart, latitude, size, iris, ball, brow, slant, lid) for side in [-1, 1]],

  mouths:: {
    snarl(color=ink): [hole(arc(19, 13, -90, 90) + [[15, -3], [-15, -3]], color) + s.at(0, -5, 3)]
                      + [tooth(x, 3.6 - std.abs(x) * 0.22, 5.4, 5.5) for x in [-9, -3, 3, 9]]
                      + [fang(x, -7.5, 7) for x in [-12, 12]],
    grin(color=ink): [hole([[x[0], x[1] + 5] for x in arc(20, 18, 90, 270)], color), tongueAt(-7.5, 8)]
                     + [fang(x, 5, -8) for x in [-12, 12]] + [tooth(x, 3, 5.4, 4) for x in [-5.6, 0, 5.6]],
    smirk: [s.tube([[-13, 0, 0, 1.6], [-5, -3.5, -2, 2.4], [6, -3, -2, 2.6], [15, 2, 0, 2.2], [18, 7, 1, 1.4]], ink) + s.glow, fang(8, -3, -7)],
    goofy: [hole([[x[0], x[1] + 4] for x in arc(15, 14, 90, 270)]), tongueAt(-6, 6), tooth(-3.8, 0, 7, 9), tooth(3.8, 0.5, 7, 8)],
    clenched: [s.box([36, 17, 12], ink, 3) + s.at(0, 0, 3) + s.glow] + [tooth(x, y, 5.6, 5.8) for x in [-12, -6, 0, 6, 12] for y in [-3.2, 3.2]],
    slobber: [hole([[x[0], x[1] + 4] for x in arc(19, 14, 90, 270)]), s.capsule(6, 20, tongue) + s.scale([1, 1, 0.5]) + s.at(4, -10, -4) + s.turn(0, 0, 12)]
             + [fang(x, 4, -6.5) for x in [-12, -4, 4, 12]],
    jaws(color): [hole([[-25, 7], [0, 3], [25, 7], [18, -10], [0, -14], [-18, -10]], color)]
                 + [fang(x, 3.6 + std.abs(x) * 0.16, -8) for x in [-18, -11, -3.6, 3.6, 11, 18]]
                 + [fang(x, -14 + std.abs(x) * 0.22, 6.5) for x in [-14, -7, 0, 7, 14]],
  },

  // The objects of a face. "Gasp" takes the mouth's place in a fright.
  objects(eyes, mouth)::
    std.mapWithIndex(function(i, eye) { name: 'Socket%d' % i } + eye.place + {
      children: [s.model('Eye', eye.ball) { children: [s.model('Pupil', eye.pupil)] }]
                + if eye.brow == [] then [] else [s.model('Brow', eye.brow)],
    }, eyes)
    + [{ name: 'Jaw' } + spot(-25, 0, 50) + {
      children: [
        s.model('Mouth', mouth),
        s.model('Gasp', [hole(arc(11, 13, 0, 330, 11)), tongueAt(-7.5, 6.5), tooth(0, 9, 10, 4)]) { active: false },
      ],
    }],
}
