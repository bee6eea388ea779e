// The hero's view: the object that falls, with the timelines and effects that go with it whatever the look.
local effects = import 'hero/effects.libsonnet';
local cameras = import 'intro/cameras.libsonnet';
local e = import 'lib/events.libsonnet';
local motion = import 'lib/motion.libsonnet';
local c = import 'lib/wiring.libsonnet';

local face(state) = c.animate('Facing', state, 0.3);
local calm = [c.stopParticles('Wind', clear=true), c.hide('DashTrail')];

// Turns the look round for the menu and the victory, so that the cameras can stay on their side. In the air it
// tips him away from them and enlarges him a little, or from above they would see only a helmet.
local facing = {
  name: 'Facing',
  components: [
    motion.animator([
      motion.state('ToCamera', motion.still(motion.turned({ '.': [0, 180, 0] }))),
      motion.state('Airborne', motion.still({ '.': { rotation: [24, 0, 0], scale: 1.2 } })),
      motion.state('Ahead', motion.still(motion.turned({ '.': [0, 0, 0] }))),
    ], realTime=true),
  ],
  children: [{ name: 'Look', components: [{ type: 'ResView_MBeh', _parent: '.' }] }],
};

// The game stretches these two over a dash. It binds the track that suits the look, and fills in both cameras.
local strike = {
  name: 'StrikeTimeline',
  components: [motion.timeline([
    motion.animate(null, motion.play('@hero/clips/Strike', fadeIn=0.06), name=track)
    for track in ['Player_Anim', 'Player_Anim_Minotaur']
  ])],
};
local longDash = {
  name: 'LongDashTimeline',
  components: [motion.timeline([
    motion.shots([motion.shot(null, [0, 0.75], fadeIn=0.15), motion.shot(null, [0.62, 1], fadeOut=0.2)]),
  ])],
};

local wearLook = e.its.look([
  c.command('ReloadPlayerViewRes', {
    _resView: 'Look',
    _providerString: c.get.look,
    _gameObjProviderTo: '.',
    _onAnimEventsDelegate: '.',
  }),
]);

// On foot he leaps later, and his clip makes the sound.
local dashSound = c.switch(c.get.fightMode(), { Fall: c.sound('Player_Dash') });
local stateEffects = e.its.playerState({
  Fall: [face('Airborne'), cameras.raiseGame, c.particles('Wind', restart=false), c.hide('DashTrail')],
  PreAttack: calm,
  Hit: [c.stopParticles('Wind', clear=true), c.show('DashTrail'), c.particles('Kick'), dashSound],
  SuperHit: [c.hide('DashTrail'), c.particles('Kick'), c.particles('Wind', restart=false)],
  Loose: calm + [c.sound('Player_DeathFall'), c.haptic('Warning')],
  Stand: calm + [face('Ahead')],
});

local perfectEffects = e.its.perfect(
  whenTrue=[c.show('Comet')],
  whenFalse=[c.hide('Comet'), c.flash, c.shake('Hit_Perfect'), c.haptic('HeavyImpact')],
) + e.changesOnly;

// The pause lets the burst be seen before the offer of a revive covers it.
local burst(sound) = [
  c.hide('Look'),
  c.particles('Death'),
  c.sound(sound),
  c.sound('Player_DeathExplode'),
  c.shake('Player_Dead'),
  c.flashMini,
  c.haptic('Failure'),
  c.delay(0.8, [c.sound('Level_Lose'), c.command('Service_Cmd_PlayerDied', { _reason: sound })]),
];
local anim = c.get.part('.', 'Anim');
local die = c.switch(c.get.enemyType(), {
  // A boss's hands take a moment to close.
  Boss: [c.animate(anim, 'Loose'), c.sound('Hit_Miss'), c.delay(0.3, burst('Player_Dead_AtBoss'))],
  MegaBoss: burst('Player_Dead_AtBoss'),
}, default=burst('Player_Dead_AtEnemy'));

local revive = [
  c.show('Look'),
  c.particles('Kick'),
  c.switch(c.get.fightMode(), { Fall: c.command('Ent_StaticPlayer_ReplacePlayerState', { _playerState: 'PreAttack' }) }),
];

// The arena has an ending of its own.
local celebrate = c.command('Switch_PlayerState_Commands', { _commands: {
  Fall: c.all([face('ToCamera'), cameras.raiseVictory, c.animate(anim, 'Victory', 0.25), c.particles('Confetti'), c.sound('Player_AtFinish')]),
} });

{
  name: 'Hero',
  components: [
    { type: 'CreateEntList' },
    { type: 'CreateEntProto', _proto: 'Player' },
    { type: 'PreAfterLink_FlagDeadDontDestroy' },
    { type: 'GameObjProvider', _goDict: { Anim_HitRegular_Fall: strike.name, Anim_Cam_PerfectLong: longDash.name } },
    { type: 'PlayerMover_MBeh', _playerTr: '.' },
    e.onAnimEvent([]),
    e.view.player([wearLook, stateEffects]),
    e.view.own([perfectEffects, e.its.dead([die])]),
    e.view.commands([e.continued(revive), e.won([celebrate])]),
    e.view.onSessionEnd([c.goTo('Fade')]),
  ],
  children: [facing, strike, longDash] + std.objectValues(effects),
}
