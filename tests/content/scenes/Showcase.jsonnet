// A little of everything that the engine can draw, for the pixel test and the drawing benchmark.
local m = import 'lib/motion.libsonnet';
local s = import 'lib/shapes.libsonnet';
local w = import 'lib/widgets.libsonnet';

local planet = s.model('Planet', [
  s.sphere(15, ['#2f8fe0', '#2f8fe0', '#f2dc8c', '#5cc94a', '#3a9c3e'], 6) + s.rough(0.05, 3) + s.patches,
  s.ring(19, 24, 0.5, '#ff9ecb', 32) + s.turn(-12, 0, 18),
]);

local zone(name, color, from, to) = w.arc(name, color, (to - from) / 360, from, thickness=28);

{
  objects: [
    { name: 'Camera', position: [0, 0, -85], components: [{ type: 'Camera' }] },
    {
      name: 'Sky',
      components: [
        s.palette('#3f7fe8', '#8fcdfb', '#ffe9f0', { fogDensity: 0.003 }),
        s.scenery([s.cloud(1, seed=i) for i in [0, 1, 2]], 70, [25, 55], [160, 450], { rise: 200 }),
        s.scenery([s.rock(1, '#b08a6a', i) for i in [0, 1]], 90, [3, 8], [110, 260], { tilt: 180, spin: 30, rise: 200, seed: 2 }),
      ],
    },
    planet { components+: [s.spin(0, 12, 0)] },
    { name: 'Fountain', position: [0, 14, 0], components: [
      s.stream(60, '#ffd633', 1.2, [18, 28], 2.4) + s.madeOf(s.star(0.5, 0.2, '#ffffff')) + s.fromCone(35) + s.shrinking
      + { gravityMultiplier: 3 },
      s.stream(40, '#ff9f1c', 0.6, 10, 9) + s.fromCone(40) + s.fading,
    ] },
    s.model('Comet', s.sphere(3, '#ff3030', 3), s.material(more={ rimColor: '#ffb060' })) + s.at(-30, 30, 0)
    + { components+: [s.trail(5, 0.6, '#fff2b0')] },
    { name: 'Landing', position: [28, 20, 0] },
    { name: 'Flight', components: [m.timeline([m.move('Comet', [0, 1], to='Landing')], atEnd='Hold', playOnEnable=true)] },

    w.canvas('Interface', [
      w.column('Words', [
        w.label('English', 'Perfect hit!', 30),
        w.label('Russian', 'Точный удар!', 30),
        w.label('Chinese', '完美一击！', 30),
      ], spacing=0) + w.at('top', 0, -8) + w.size(300, 120),
      w.picture('Icon', s.icon('@showcase/Gem'), 64) + w.at('topLeft', 8, -8),
      w.counter('Coins', '1250', width=110) + w.at('topRight', -10, -14) + w.portrait(w.at('topRight', -10, -140)),
      w.node('Bar', 220) + w.at('bottom', 0, -24) + w.holding([
        zone('Miss', w.colors.red, 0, 60),
        zone('Perfect', w.colors.green, 60, 120),
        zone('Regular', w.colors.yellow, 120, 180),
      ]),
      w.row('Controls', [
        w.toggle('Toggle', 'On', isOn=true, width=100),
        w.button('Button', 'Play', 'play_arrow', width=160),
        w.slider('Slider', w.colors.blue, 0.6, width=110),
      ]) + w.across('bottom', 70, 10),
    ]),
  ],
}
