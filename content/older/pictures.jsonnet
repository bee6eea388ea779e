// Models for the interface's pictures, and the planet icon.
local motion = import 'lib/motion.libsonnet';
local s = import 'lib/shapes.libsonnet';
local w = import 'lib/widgets.libsonnet';

local paper = '#ff5a6e';
local ribbon = '#ffd84d';

local wrapped(size) = [s.box(size, paper, 0.1), s.box([0.9, size[1] + 0.1, size[2] + 0.1], ribbon), s.box([size[0] + 0.1, size[1] + 0.1, 0.9], ribbon)];
local box = s.group(wrapped([4, 3.2, 4]));
local lid = s.group(wrapped([4.5, 0.9, 4.5]) + [s.torus(0.7, 0.45, ribbon, 8) + s.turn(90, 0, -25) + s.at(0.75, 1, 0) + s.mirror]);
local coin(x, y, z, lean) = s.cylinder(0.7, 0.25, '#ffb81f', 10) + { glow: 0.6 } + s.turn(70, 0, lean) + s.at(x, y, z);

{
  Gift: s.model('Gift', [box, lid + s.at(0, 1.8, 0)]),
  OpenGift: s.model('OpenGift', [
    box,
    s.dome(1.9, '#ffc93c') + s.scale([1, 0.5, 1]) + s.at(0, 1.6, 0) + { glow: 0.6 },
    coin(-1.8, 2.6, -1, 30),
    coin(1.9, 2.9, -0.6, -40),
    coin(0.2, 2.3, -1.6, 5),
  ]),

  // A planet of the level, ticked off once it is destroyed.
  PlanetIcon: w.card('PlanetIcon', [w.icon('Tick', 'check', 18) + w.hidden], w.colors.white) + w.size(24)
              + w.styled({ cornerRadius: w.round, color: w.colors.pale })
              + w.with([motion.animator([
                motion.state('Whole', motion.change(0.2, { '.': { scale: 0 } }, { '.': { scale: 1 } }, 'OutBack')),
                motion.state('Wasted', trigger='Wasted', clip=motion.change(
                  0.3,
                  { '.': { scale: 1.7, 'Image.color': s.rgba(w.colors.green) }, Tick: { active: true } },
                  { '.': { scale: 1 } },
                )),
              ], realTime=true)]),
}
