// The three looks: what each bone of the rig carries.
local rig = import 'hero/rig.libsonnet';
local s = import 'lib/shapes.libsonnet';

local gold = '#ffc93c';
local steel = '#c9d6e8';
local leather = '#7a4a2b';
local ink = '#2a2140';

// A pair of eyes, about the point between them.
local eyes(iris, width=0.72) = [
  s.box([width, 0.72, 0.16], '#ffffff', 0.07) + s.at(0.72, 0, 0) + s.mirror + { glow: 0.7 },
  s.box([0.42, 0.52, 0.12], iris, 0.05) + s.at(0.64, -0.03, 0.08) + s.mirror,
  s.box([0.14, 0.14, 0.06], '#ffffff') + s.at(0.72, 0.1, 0.15) + s.mirror + s.glow,
];
local brows(color, slant, thickness) =
  s.box([1.05, thickness, 0.3], color, 0.06) + s.at(0.76, 1.92, 1.68) + s.turn(0, 0, slant) + s.mirror;
// Clips stretch the mouth along y, from a line to a shout.
local mouth(width) = [
  s.box([width, 0.5, 0.16], '#5a1426', 0.07),
  s.box([width * 0.8, 0.16, 0.1], '#ffffff') + s.at(0, 0.15, 0.06) + s.glow,
];

local hammer(shaft, head) = [
  s.cylinder(0.24, 6, shaft, 6) + s.at(0, 1.7, 0),
  s.cylinder(0.32, 1.7, leather, 6),
  s.sphere(0.45, gold, 1) + s.at(0, -1.35, 0),
  s.cylinder(0.42, 0.4, gold, 6) + s.at(0, 3.25, 0),
  // The striking faces look along z.
  s.group(head) + s.at(0, rig.hammerReach, 0),
];
local bothFaces(part) = s.around(2, part);

local body(skin, tunic, trousers, boots, cloak, girth=1) = {
  shoulderWidth: 2.25 * girth,
  mouthAt: [0, 0.5, 1.62],
  hips: [
    s.box([3.3 * girth, 1.2, 2.5], tunic, 0.3) + s.taper([0.88, 0.88]) + s.at(0, -0.2, 0),
    s.box([3.2 * girth, 0.62, 2.5], leather, 0.2) + s.at(0, 0.5, 0),
    s.box([1, 0.85, 0.3], gold, 0.12) + s.at(0, 0.5, 1.25),
  ],
  chest: [s.box([3 * girth, 2.6, 2.3], tunic, 0.45) + s.taper([1.3, 1.12]) + s.at(0, 1.6, 0)],
  head: [
    s.box([3.5, 3.1, 3.2], skin, 0.6) + s.at(0, 1.5, 0),
    s.box([0.4, 0.8, 0.6], skin, 0.15) + s.at(1.85, 1.35, 0) + s.mirror,
  ],
  arm: [s.sphere(0.82 * girth, skin), s.capsule(0.64 * girth, 2, skin, 6) + s.at(0, -0.75, 0)],
  forearm: [
    s.cylinder(0.52, 1.3, skin, 6) + s.taper([1.2, 1.2]) + s.at(0, -0.55, 0),
    rig.fist(skin),
  ],
  thigh: [s.capsule(0.7, 1.9, trousers, 6) + s.at(0, -0.55, 0)],
  shin: [
    s.cylinder(0.56, 1.2, trousers, 6) + s.at(0, -0.55, 0),
    s.box([1.25, 0.75, 1.9], boots, 0.25) + s.at(0, -1.28, 0.3),
  ],
  cape: [
    s.box([3.5, 2.1, 0.22], cloak, 0.08) + s.taper([0.75, 1]) + s.at(0, -1, -0.1),
    s.star(0.7, 0.12, gold) + s.at(0, -1.15, -0.24),
  ],
  capeTip: [
    s.extrusion([[-1.75, 0], [-1.95, -1.9], [-1, -1.4], [0, -2.1], [1, -1.4], [1.95, -1.9], [1.75, 0]], 0.2, cloak)
    + s.at(0, 0, -0.1),
  ],
};

{
  Arvend:
    local skin = '#ffc49a', beard = '#f26b21';
    body(skin, '#2f7de1', '#3b3358', leather, '#e8353f') {
      mouthAt: [0, 0.3, 1.98],
      eyes: eyes('#1f4fa8'),
      mouth: mouth(1),
      head+: [
        brows(beard, 16, 0.36),
        s.box([0.75, 0.7, 0.7], '#ff9f80', 0.2) + s.at(0, 1.05, 1.8),
        s.box([3.75, 1.25, 2.6], beard, 0.45) + s.at(0, 0.3, 0.65),
        s.box([1.1, 1.5, 0.9], beard, 0.25) + s.taper([2.4, 1.5]) + s.at(0, -0.75, 1.5),
        s.cylinder(0.42, 0.3, gold, 6) + s.at(0, -1.5, 1.5),
        s.cone(0.42, 0.8, beard, 5) + s.turn(180, 0, 0) + s.at(0, -2, 1.5),
        s.horn(0.32, 1.5, 70, '#ff8c3a', 5, 3) + s.at(0.1, 0.72, 2) + s.turn(0, 0, -88) + s.mirror,
        s.box([3.65, 2.6, 1.5], beard, 0.5) + s.at(0, 1.8, -1),
      ],
      chest+: [
        s.torus(1.55, 0.85, '#fff3dc', 9) + s.rough(0.1) + s.at(0, 2.75, -0.2) + s.scale([1.15, 0.9, 0.9]),
        s.box([0.55, 2.9, 2.62], leather, 0.08) + s.at(0, 1.55, 0) + s.turn(0, 0, 38),
      ],
      hammer: hammer('#b9793f', [
        s.box([2.3, 2.3, 3.3], steel, 0.3),
        bothFaces(s.box([2.7, 2.7, 0.8], '#8fa3c2', 0.3) + s.at(0, 0, 1.75)),
        s.box([2.45, 2.45, 0.9], gold, 0.25),
        s.sphere(0.42, '#5ff0ff', 1) + s.glow + s.at(1.2, 0, 0) + s.mirror,
      ]),
    },

  Girl:
    local skin = '#ffd2b0', hair = '#ffd84d';
    local braid = s.group(
      [s.sphere(0.58 - 0.06 * i, hair, 1) + s.at(0.12 * i, -0.72 * i, 0.16 * i) for i in [0, 1, 2]]
      + [s.cylinder(0.32, 0.25, '#ff4f9a', 6) + s.at(0.3, -1.95, 0.4), s.cone(0.4, 0.8, hair, 5) + s.turn(180, 0, 0) + s.at(0.3, -2.45, 0.4)]
    );
    body(skin, '#14b8a0', '#5a3d8a', '#fff3dc', '#b14be8', girth=0.88) {
      eyes: eyes('#1c9a5b', 0.8) + [s.box([0.95, 0.13, 0.14], ink) + s.at(0.8, 0.37, 0.06) + s.turn(0, 0, 8) + s.mirror],
      mouth: mouth(0.85),
      head+: [
        s.box([0.36, 0.3, 0.3], '#ffb08c', 0.1) + s.at(0, 1, 1.65),
        s.box([0.5, 0.26, 0.08], '#ff9aa2', 0.03) + s.at(1.05, 0.85, 1.58) + s.mirror,
        s.box([3.8, 3, 1.9], hair, 0.6) + s.at(0, 1.6, -0.85),
        s.box([1.7, 0.55, 0.5], hair, 0.18) + s.at(0.95, 2.2, 1.5) + s.turn(0, 0, -14) + s.mirror,
        s.box([0.5, 1.5, 1.3], hair, 0.2) + s.at(1.75, 1.7, 0.75) + s.mirror,
        braid + s.at(1.75, 0.65, 0.95) + s.mirror,
      ],
      hips+: [s.cylinder(2, 1.1, ['#fff3dc', '#14b8a0', '#14b8a0'], 8) + s.taper([0.72, 0.62]) + s.at(0, -0.3, 0) + s.scale([1, 1, 0.9])],
      chest+: [
        s.box([2.3, 1.5, 0.7], steel, 0.3) + s.taper([1.2, 1]) + s.at(0, 1.85, 1.05),
        s.sphere(0.3, '#ff4f9a', 1) + s.glow + s.at(0, 1.9, 1.45),
        s.torus(1.3, 0.6, '#b14be8', 8) + s.at(0, 2.8, -0.1),
      ],
      hammer: hammer('#fff3dc', [
        s.cylinder(1.25, 3.2, '#ff7ab8', 8, 0.2) + s.turn(90, 0, 0),
        bothFaces(s.cylinder(1.5, 0.8, steel, 8, 0.25) + s.turn(90, 0, 0) + s.at(0, 0, 1.75)),
        s.star(0.95, 0.4, gold) + s.turn(0, 90, 0) + s.at(1.2, 0, 0) + s.mirror,
        s.cone(0.4, 0.9, gold, 5) + s.at(0, 1.55, 0),
      ]),
    },

  Minotaur:
    local hide = '#9a5a36', mane = '#43291f', muzzle = '#f0b48c';
    body(hide, hide, mane, ink, '#2fae4f', girth=1.12) {
      mouthAt: [0, 0.05, 2.62],
      eyes: eyes('#d92b2b'),
      mouth: mouth(1.3),
      head+: [
        brows(mane, 22, 0.42),
        s.box([2.5, 1.5, 1.6], muzzle, 0.4) + s.at(0, 0.4, 1.85),
        s.box([0.36, 0.36, 0.12], mane, 0.05) + s.at(0.5, 0.72, 2.63) + s.mirror,
        s.torus(0.42, 0.16, gold, 8) + s.turn(80, 0, 0) + s.at(0, 0.42, 2.75),
        s.horn(0.55, 3.1, -95, ['#fff3d6', '#fff3d6', '#6b5a55'], 6) + s.at(1.6, 1.85, 0.1) + s.turn(0, -10, -100) + s.mirror,
        s.box([1.1, 0.55, 0.3], hide, 0.12) + s.at(2.2, 1, -0.1) + s.turn(0, 0, -25) + s.mirror,
        s.box([3.6, 3, 1.5], mane, 0.5) + s.at(0, 1.6, -1.05),
      ],
      hips+: [s.box([1.5, 1.6, 0.25], '#2fae4f', 0.1) + s.at(0, -0.6, 1.25)],
      chest+: [
        s.torus(1.7, 1.1, mane, 9) + s.rough(0.14) + s.at(0, 2.7, -0.2) + s.scale([1.15, 1, 0.9]),
        s.box([1.5, 1.05, 0.4], '#b8734a', 0.18) + s.at(0.8, 1.8, 1.15) + s.mirror,
        s.box([1.6, 0.6, 0.3], '#b8734a', 0.12) + s.at(0, 0.9, 1.12),
      ],
      hammer: hammer(mane, [
        s.box([2.7, 2.6, 4.2], '#7d8496', 0.6) + s.rough(0.07, 3) + s.speckle(0.08),
        bothFaces(s.box([2.9, 2.8, 0.4], '#ff7b2e', 0.35) + s.at(0, 0, 0.9) + { glow: 0.7 }),
        s.cone(0.45, 1, '#fff3d6', 5) + s.turn(0, 0, -90) + s.at(1.7, 0, 0) + s.mirror,
      ]),
    },
}
