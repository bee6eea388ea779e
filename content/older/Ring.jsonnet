// The ring between two levels, wide enough for the camera to follow the hero through it.
local s = import 'lib/shapes.libsonnet';

{
  name: 'Ring',
  components: [
    { type: 'legacy.LevelRingScript' },
    s.renderer([
      s.torus(46, 5, '#ffc93c', 28) + { glow: 0.7 },
      s.around(10, s.star(6, 2, '#fff6c0') + s.glow + s.turn(90, 0, 0) + s.at(0, 3, 46)),
    ], s.material(more={ fog: 0.3 })),
    s.spin(0, 60, 0),
  ],
}
