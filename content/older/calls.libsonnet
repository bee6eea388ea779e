// The calls that the scene's buttons, clips and timelines make.
local motion = import 'lib/motion.libsonnet';

local call(target, name, argument=null) = { target: target, call: name, [if argument != null then 'argument']: argument };
local controller(type) = function(name, argument=null) call('Controllers:legacy.' + type, name, argument);

{
  call:: call,
  hero:: controller('PController'),
  camera:: controller('CameraController'),
  hud:: controller('CanvasController'),
  audio:: controller('AudioController'),
  flipSwitch(index):: controller('AudioButtonsController')('AudioButtonClick', index),

  trigger(animator, name):: call(animator + ':Animator', 'SetTrigger', name),
  goTo(node):: call('Interface:GraphController', 'GoToNode', node),
  click:: call('ClickSound:AudioSource', 'Play'),

  // The numbers of the audio controller's slots, and of the shop's timelines.
  slot:: { level: 0, start: 3, deathFall: 6 },
  shop:: { open: 0, close: 1 },

  // An object whose timeline makes these calls at once.
  cue(name, calls, playOnEnable=false):: {
    name: name,
    components: [motion.timeline([motion.signals(motion.signal(0, calls))], 0.05, realTime=true, playOnEnable=playOnEnable)],
  },
}
