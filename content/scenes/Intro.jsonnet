// The hero on his island, with his cameras. It is loaded anew, beside the level, for every attempt.
local cameras = import 'intro/cameras.libsonnet';
local motion = import 'lib/motion.libsonnet';
local n = import 'lib/navigation.libsonnet';
local c = import 'lib/wiring.libsonnet';

local anim = c.get.part('Hero', 'Anim');

// He falls at full speed from the first frame, so it is time itself that gathers speed.
local takeOff = {
  name: 'TakeOff',
  components: [n.onEvent('Game_Start', [
    c.timeScale(0.02, 0),
    c.timeScale(1, 0.9),
    c.animate('Island', 'Burst', 0),
    c.particles('Dust'),
    c.sound('Player_Start'),
    c.shake('Landing'),
    c.haptic('MediumImpact'),
    c.delay(0.8, c.hide('Island'), realTime=true),
  ])],
};

// After a won level he drops onto the next island.
local touchDown = 0.7;
local landing = {
  name: 'Landing',
  components: [
    n.onEvent('Intro_Player_Landing', [c.timeline('.')]),
    motion.timeline([
      motion.animate('Facing', motion.play(motion.change(touchDown, { '.': { position: [0, 42, 0] } }, { '.': { position: [0, 0, 0] } }, 'InSine'))),
      motion.shots(motion.shot('LandingCamera', [0, touchDown + 1.1], fadeOut=0.8)),
      motion.signals([
        motion.signal(0, c.animate(anim, 'Drop', 0)),
        motion.signal(touchDown, [c.animate(anim, 'Landing', 0), c.particles('Dust'), c.sound('Player_Landing'), c.shake('Landing'), c.haptic('MediumImpact')]),
        motion.signal(touchDown + 0.8, c.goTo('Main')),
      ]),
    ], realTime=true),
  ],
};

{
  objects: [import 'hero/hero.libsonnet', import 'intro/island.libsonnet', takeOff, landing] + cameras.objects,
}
