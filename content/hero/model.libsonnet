// A look as an animated object, with nothing that ties it to the game's entities.
local looks = import 'hero/looks.libsonnet';
local poses = import 'hero/poses.libsonnet';
local rig = import 'hero/rig.libsonnet';
local motion = import 'lib/motion.libsonnet';

local state(name, clip, next=null) = motion.state(name, '@hero/clips/' + clip, next=next, fade=0.05);

{
  states:: [
    state('Intro', 'Idle'),
    state('Flip', 'Flip', next='Fall'),
    state('Fall', 'Dive'),
    state('PreAttack', 'WindUp'),
    state('Hit', 'Strike'),
    state('SuperHit', 'Whirl'),
    state('Loose', 'Flail'),
    state('Stand', 'Stand'),
    state('Lunge', 'Lunge'),
    state('Charge', 'Charge'),
    state('Recoil', 'Recoil', next='Stand'),
    state('Cower', 'Cower'),
    state('Drop', 'Drop'),
    state('Landing', 'Land', next='Intro'),
    state('Victory', 'Victory'),
  ],

  // He moves in real time, so that he stays alive while the world all but stops for the power bar.
  animated(look, helmet=[], states=self.states, events={}):: {
    name: 'Anim',
    components: [motion.animator(states, events=events, realTime=true)],
    children: rig.bones(looks[look], helmet),
  },

  // Frozen in a stance, for pictures.
  posed(look, stance, helmet=[])::
    local pose = poses.pose(stance);
    local bend(objects, above) = [
      local path = above + object.name;
      object + std.get(pose, path, {}) + { [if 'children' in object then 'children']: bend(object.children, path + '/') }
      for object in objects
    ];
    { name: look, children: bend(rig.bones(looks[look], helmet), '') },
}
