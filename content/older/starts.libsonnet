// The two ways in which a run starts, each with a hero and a camera of its own: on the island behind the menu, and
// in mid-air after a restart. The start manager activates one of them.
local effects = import 'hero/effects.libsonnet';
local poses = import 'hero/poses.libsonnet';
local island = import 'intro/island.libsonnet';
local motion = import 'lib/motion.libsonnet';
local s = import 'lib/shapes.libsonnet';
local calls = import 'older/calls.libsonnet';
local helmets = import 'older/helmets.libsonnet';
local light = import 'older/light.libsonnet';
local tree = import 'older/tree.libsonnet';

local followOffset = [0, 24, -22];
// From the press on Start until he is at the top of his jump.
local jumpSeconds = 0.6;

local clip(name) = '@hero/clips/' + name;
local posed(seconds, from, to, events) =
  motion.clip([motion.key(0, poses.pose(from)), motion.key(seconds, poses.pose(to))], events=events);
local facing(yaw) = motion.turned({ '.': [0, yaw, 0] });

// The game asks for the states Fall, PreAttack and FallLoose by name. Only Fall may lead to PreAttack: the game sets
// that trigger all through a strike, and would not open the bar for a hero who is still wound up at the next enemy.
local falling = [
  motion.state('Fall', clip('Dive')),
  // Held still, since it starts again in every frame (see `aiming`); the fade from Fall winds him up.
  motion.state('PreAttack', motion.still(poses.pose(poses.windUp))),
  motion.state('Hit', clip('Strike'), speed=1.7, trigger='t_Hit', next='Recoil'),
  motion.state('Recoil', posed(0.12, poses.smash, poses.smash, { Recoil: 0.1 }), next='Flip', fade=0.06),
  motion.state('Flip', clip('Flip'), next='Fall'),
  motion.state('FallLoose', clip('Flail'), trigger='t_PlanetLoose', fade=0.1),
];
// Only from the island: the jump sends the hero to his first point, and a second one would send him past his enemy.
local standing = [
  motion.state('Intro', clip('Idle')),
  motion.state('Jump', posed(0.2, poses.rest, poses.kneel, { Jump: 0.19 }), next='Flip', fade=0.06)
  + { transitions+:: [motion.transition('Intro', 'Jump', 't_Jump', fade=0.06)] },
  motion.state('FacingCamera', motion.still(facing(180)), layer=1),
  motion.state('Turning', motion.change(jumpSeconds, facing(180), facing(0), 'InQuad'), layer=1, trigger='t_Turn'),
];

local particles(name, y, system) = { name: name, position: [0, y, 0], components: [system + s.onDemand] };
local heroEffects = [
  particles('SpeedLines', -90, s.stream(45, '#ffffff80', 0.5, [260, 320], [0.08, 0.16]) + s.fromBox([70, 1, 70]) + s.streaks(0))
  + { components+: [{ type: 'legacy.SpeedParticlesScript' }] },
  particles('Breeze', 0, s.stream(14, '#ffffffb0', 0.3, [60, 90], [0.3, 0.6]) + s.fromCone(14, 5) + s.shrinking),
  particles('Sparkle', 5, s.burst(5, '#ffe14d', 0.3, [15, 30], 1) + s.fromSphere(2) + s.shrinking),
  particles('Comet', 4, s.stream(160, ['#fff3a8', '#ffd84d', '#ff9f1c', '#ff6a2e'], [0.2, 0.35], [70, 130], [0.7, 1.6])
                        + s.fromCone(16, 5) + s.discs + s.shrinking),
  { name: 'Wake', position: [0, 5, 0], components: [s.trail(4, 0.12, '#ffffff90', { hardness: 3, enabled: false })] },
];

// The game sets t_PreAttack in every frame in which the hero is near his enemy, and also while a strike is on its
// way. A slow strike outlasts its animation, and the hero winds up again before it lands. So he stays wound up only
// while the trigger keeps coming, and unwinds in the first frame without it: the bounce always leaves at least one,
// whatever the speeds, and he is back in Fall long before the next enemy. These come after the triggered transitions,
// so that a tap's t_Hit always wins.
local aiming = [
  motion.transition('PreAttack', 'PreAttack', 't_PreAttack'),
  motion.transition('PreAttack', 'Fall', fade=0.1),
];

local hero(name, states) = {
  name: name,
  active: false,
  components: [
    motion.animator(states, [motion.transition('Fall', 'PreAttack', 't_PreAttack', fade=0.2)], realTime=true, events={
      Jump: [calls.call('.:legacy.PlayerView', 'StartJump')],
      // A perfect run lowers the camera, and nothing else would raise it again.
      Recoil: [calls.camera('SetOffsetY', followOffset[1])],
    }) + { transitions+: aiming },
    {
      type: 'legacy.PlayerView',
      _body: 'Spin',
      _trail: 'Wake',
      speedParticles: 'SpeedLines',
      fall: 'Breeze',
      coinPickParticles: 'Sparkle',
      hundredPercentParticle: 'Comet',
    },
    { type: 'legacy.HelmetsViewer', shopInfo: '@older/assets/Shop', helmetsMeshes: [{ helmets: page } for page in helmets] },
  ],
  children: [{ name: 'Spin', template: 'older/Body', position: [0, 4.8, 0] }] + heroEffects,
};

local camera(name, view, states, lighting) = view {
  name: name,
  active: false,
  components: [
    lighting,
    { type: 'Camera' },
    { type: 'CameraShake' },
    motion.animator(states, realTime=true, events={ Done: [calls.call('.:Animator', 'SetEnabled', false)] }),
    { type: 'legacy.CameraView' },
  ],
};

local menuView = { position: [0, 10, -32], rotation: [8, 0, 0] };
local shopView = { position: [0, 6, -22], rotation: [9, 0, 0] };
local diveView = { position: [0, 44, -24], rotation: [54, 0, 0] };
local menuCamera = camera('MenuCamera', menuView, [
  motion.state('Menu', trigger='t_HideShop', fade=0.3),
  motion.state('Shop', motion.still({ '.': shopView }), trigger='t_ShowShop', fade=0.3),
  // Ends by leaving the camera to its controller.
  motion.state('Dive', trigger='t_StartGame', clip=motion.clip(
    [motion.key(0, { '.': menuView }), motion.key(jumpSeconds, { '.': diveView }, 'InOutQuad')],
    events={ Done: jumpSeconds - 0.05 },
  )),
], light.island);

local burstingIsland =
  local animator = tree.component(island, 'Animator');
  island { active: false, components: [animator { transitions+: [motion.transition(null, 'Burst', 't_Burst')] }] };

local launch = {
  name: 'Launch',
  components: [motion.timeline([motion.signals([
    motion.signal(0, [calls.hero('StartGame'), calls.trigger('StandingHero', 't_Turn'), calls.camera('PlayStartAnimation')]),
    motion.signal(jumpSeconds, [calls.trigger('Island', 't_Burst'), calls.hud('ShowLevelInfo'), calls.call('FightLight', 'SetActive', true)]),
  ])], realTime=true)],
};

local onActivation(name, list) = calls.cue(name, list, playOnEnable=true) { active: false };

{
  followOffset: followOffset,

  onIsland: [
    hero('StandingHero', standing + falling),
    menuCamera,
    burstingIsland,
    onActivation('ShowMenu', [calls.goTo('Menu'), calls.audio('PlayBackMusic', calls.slot.start)]),
  ],
  inMidAir: [
    hero('FallingHero', falling) + s.at(0, -20, 0),
    camera('FallCamera', { position: [0, 16, -22], rotation: [60, 0, 0] }, [motion.state('Still')], light.fight),
    onActivation('ShowSpeed', [calls.call('FallingHero:legacy.PlayerView', 'StartSpeedParticle')]),
  ],

  // He waits on the first point, and falls freely from the second. A restart keeps only the last.
  path: [{ point: 'Ground', type: 'Jump' }, { point: 'Summit', type: 'Temperal', moveSpeed: 30 }],
  objects: self.onIsland + self.inMidAir + [launch, { name: 'FightLight', active: false, components: [light.fight] }, { name: 'Ground' }, { name: 'Summit', position: [0, 13, 0] }],
}
