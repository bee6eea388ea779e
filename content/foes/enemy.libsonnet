// What planets and bosses share: the parts that the fight asks for, cameras, moods and death.
// Everything under "Size" is measured for a body of radius 50; the game scales that object.
local effects = import 'foes/effects.libsonnet';
local face = import 'foes/face.libsonnet';
local e = import 'lib/events.libsonnet';
local motion = import 'lib/motion.libsonnet';
local s = import 'lib/shapes.libsonnet';
local c = import 'lib/wiring.libsonnet';

// Above the hero's own cameras.
local cameraPriority = 30;
// Tips the portrait back, so that it looks up at the cameras and takes the blow on its forehead.
local faceUp = [66, 0, 0];
// Seconds from the killing blow until the body bursts.
local burstDelay = 0.09;

local point(name, y) = { name: name, position: [0, y, 0] };
local clip(name) = '@foes/clips/' + name;

// It stands under "Size" and follows nothing, so the enemy fills the same part of the picture at every size.
local camera(name, view) = {
  name: name,
  position: view.from,
  components: [motion.camera(0, lookAt='Aim', fieldOfView=view.fieldOfView, blendSeconds=std.get(view, 'blendSeconds', 0.45), narrowestAspect=std.get(view, 'narrowestAspect'))],
  children: [{ name: 'Aim', position: [view.aim[i] - view.from[i] for i in [0, 1, 2]] }],
};
local raise(cameras, priority) =
  if cameras == [] then [] else [c.command('CamEnemy_ActivateRandom', { _priority: priority, _cams: cameras })];

// Meets the hero at the end of a long perfect dash.
local perfectView = { from: [60, 195, -150], aim: [0, 45, 0], fieldOfView: 66 };

// In real time, since the world all but stands still while the bar swings.
local moods = motion.animator([
  motion.state('Idle', clip('Idle')),
  motion.state('Gloat', clip('Gloat')),
] + [motion.state(name, clip(name), next='Idle', fade=0.12) for name in ['Startled', 'Terrified', 'Flinch']], realTime=true);
local mood(name) = c.animate('Actor', name, if name == 'Flinch' then 0 else 0.08);

local actor(look) = {
  name: 'Actor',
  components: [moods],
  children: [{
    name: 'Figure',
    children: [{
      name: 'Tremble',
      components: [motion.animator([motion.state('Calm'), motion.state('Shaky', clip('Wobble'))], realTime=true)],
      children: [
        s.model('Head', look.body) { rotation: faceUp, children: face.objects(look.eyes, look.mouth) + look.extras },
        effects.sweat('Sweat') + s.at(0, 25, 0),
      ],
    }],
  }],
};

local death(name, squash, particles, felt) = {
  name: name,
  components: [motion.timeline([
    motion.animate('Actor', motion.play(clip(squash))),
    motion.signals(motion.signal(burstDelay, [c.hide('Figure'), c.particles(particles)] + felt)),
  ], duration=2 * burstDelay)],
};

// `look` has the `body` parts, `eyes`, a `mouth`, `extras` (objects on the head) and the `colors` of its debris.
// `kind` has the entity's `proto`; camera `views` (the tutorial uses the first) and `hurtViews`, which take over
// after the first blow, each of which may give the `blendSeconds` into it; commands for when it is `hurt` and when it
// `bursts`; the particles of its `regularBurst`; and further `components` for the root and `children` for "Size".
function(name, look, kind)
  local views = kind.views + kind.hurtViews;
  local cameras = ['Camera%d' % i for i in std.range(1, std.length(views))];
  local firstHurtView = std.length(kind.views);
  {
    name: name,
    components: [
      { type: 'CreateEntProto', _proto: kind.proto },
      { type: 'EntityLink' },
      { type: 'PreAfterLink_FlagDeadDontDestroy' },
      { type: 'GameObjProvider', _goDict: { [part]: part for part in ['Size', 'LandPoint', 'TimescalePoint', 'Coins_SpawnPos', 'Cam_Enemy_Perfect'] } },
      e.view.own([
        e.its.focused(raise(cameras[:firstHurtView], cameraPriority)),
        e.its.shaky(whenTrue=[c.animate('Tremble', 'Shaky'), c.show('Sweat')]),
        e.its.damaged([mood('Flinch'), c.particles('Impact')] + kind.hurt + raise(cameras[firstHurtView:], cameraPriority + 1)) + e.changesOnly,
        e.its.dead([
          c.switch('death', { Explode: c.timeline('PerfectDeath') }, default=c.timeline('Death'), none=c.timeline('Death')),
          c.delay(0.25, [c.priority(name, 0) for name in cameras]),
        ]) + e.id('death'),
      ]),
      e.view.commands([
        e.hitRegular([mood('Startled')]),
        e.hitPerfect([mood('Terrified')]),
        e.hitMiss([mood('Gloat')]),
        e.continued([mood('Idle')]),
      ]),
    ] + kind.components,
    children: [{
      name: 'Size',
      children: [
        point('LandPoint', 50),
        point('TimescalePoint', 165),
        point('Coins_SpawnPos', 90),
        actor({ extras: [] } + look),
        effects.impact('Impact', look.colors) + s.at(0, 50, 0),
        effects.shatter('Shatter', look.colors),
        effects.blast('Blast', look.colors),
        death('Death', 'Pop', kind.regularBurst, kind.bursts),
        death('PerfectDeath', 'Explode', 'Blast', kind.bursts),
        camera('Cam_Enemy_Perfect', perfectView),
      ] + std.mapWithIndex(function(i, name) camera(name, views[i]), cameras) + kind.children,
    }],
  }
