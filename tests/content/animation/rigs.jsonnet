// Hierarchies for the tests of clips, animators and timelines.
local motion = import 'lib/motion.libsonnet';

local at(x) = { Arm: { position: [x, 0, 0] } };
local slide(seconds, from, to) = motion.change(seconds, at(from), at(to), 'Linear');
local note(text) = { target: 'Probe', call: 'Note', argument: text };
local probe = { name: 'Probe', components: [{ type: 'Probe' }] };

local figure(name, components) = {
  name: name,
  components: components,
  children: [
    { name: 'Arm', position: [0, 5, 0], components: [{ type: 'MeshRenderer' }], children: [{ name: 'Hand' }] },
    probe,
  ],
};

local hero = figure('Hero', [motion.animator(
  [
    motion.state('Idle'),
    motion.state('Left', motion.still(at(-10))),
    motion.state('Right', motion.still(at(10))),
    motion.state('Hit', motion.clip([motion.key(0, at(0)), motion.key(1.2, at(12), 'Linear')], events={ Begin: 0, Strike: 0.6 }), speed=0.5, trigger='t_Hit', next='Idle'),
    motion.state('Walk', motion.clip([], loop=true, length=0.25, events={ Step: 0.1 })),
    motion.state('Calm', layer=1),
    motion.state('Wave', motion.still(motion.turned({ 'Arm/Hand': [0, 90, 0] })), layer=1),
  ],
  [motion.transition('Idle', 'Right', 't_Jump', fade=0.5, integer=['i_Attack', 2])],
  events={ [name]: [note(name)] for name in ['Begin', 'Strike', 'Step'] },
)]);

local stage(timeline, props=[]) = { name: 'Stage', components: [timeline], children: [hero] + props };

{
  hero: hero,
  slide: slide(3, 0, 30),
  hops: motion.clip([motion.key(0, at(0)), motion.key(1, at(9)), motion.key(2, at(10)), motion.key(3, at(0), 'Jump')]),
  swing: motion.cycle(4, [at(0), at(1), at(0), at(-1)]),

  everyKind: figure('Hero', [motion.playing(motion.change(
    1,
    { '.': { scale: 1, rotation: [0, 0, 0] }, Arm: { 'Material._Color': '#000000' }, 'Arm/Hand': { active: true }, Probe: { number: 0, count: 0, 'Probe.colour': [0, 0, 0], flag: false } },
    { '.': { scale: 3, rotation: [0, 400, 0] }, Arm: { 'Material._Color': '#ff0000' }, 'Arm/Hand': { active: false }, Probe: { number: 8, count: 4, 'Probe.colour': [0, 1, 0], flag: true } },
    'Linear',
  ))]),

  misspelt: figure('Hero', [motion.playing(motion.still({ Leg: { scale: 2 }, 'Tail?': { scale: 2 }, Arm: { scale: 2, size: 1 } }))]),

  dash: stage(motion.timeline([motion.animate(null, motion.play(slide(4, 0, 40)), name='Player_Anim')])),

  mixed: stage(motion.timeline([motion.animate('Hero', [
    motion.play(motion.still(at(20)), start=1, duration=3, fadeIn=1),
    motion.play(motion.still(at(40)), start=3, duration=3, fadeOut=1),
  ])])),

  cutscene: stage(
    motion.timeline([
      motion.show('Lamp', [[0.2, 0.4], [0.8, 1]]),
      motion.move('Hero', [0.5, 1], to='Lamp', ease='Linear', name='Player_Move'),
      motion.signals([motion.signal(1, note('end')), motion.signal(0, note('begin')), motion.signal(0.5, note('middle'))]),
    ]),
    [{ name: 'Lamp', position: [100, 0, 0], active: false }],
  ),
}
