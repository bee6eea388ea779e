// A giant on his arena, as the game loads him: the intro, the turns, his death and the ending.
// The origin is the spot on the floor where the hero stands.
local effects = import 'arena/effects.libsonnet';
local rig = import 'arena/rig.libsonnet';
local stage = import 'arena/stage.libsonnet';
local views = import 'arena/views.libsonnet';
local foes = import 'foes/effects.libsonnet';
local e = import 'lib/events.libsonnet';
local motion = import 'lib/motion.libsonnet';
local s = import 'lib/shapes.libsonnet';
local c = import 'lib/wiring.libsonnet';

local giantZ = 48;
local point(name, position) = { name: name, position: position };
local scene(name, timeline) = { name: name, components: [timeline] };

local rule(name, fields={}) = c.command('MegaBoss_' + name, { _megaBoss: 'Rules' } + fields);
local shouldDie(value) = rule('SetPlayerShouldDie', { _value: value });
local giveTurnToHero = rule('Timeline_SwitchTurn_BattleBegin');
local ifDoomed(commands) = rule('SwitchPlayerShouldDie', { _commandsTrue: c.all(commands) });

local act(state, fade=0.1) = c.animate('Giant', state, fade);
local heroAnim = c.get.part(c.get.view(c.get.hero), 'Anim');
local heroTrack(plays) = motion.animate(null, plays, name='Player_Anim');
local playWithHero(timeline) = [
  c.command('MegaBoss_Timeline_Bind', { _director: timeline, _keyPlayerAnim: 'Player_Anim' }),
  c.timeline(timeline),
];

local state(name, next=null) = motion.state(name, '@arena/clips/' + name, next=next, fade=0.08);
// In real time, since the world stands still while the hero picks his moment to dodge.
local giant(look) = {
  name: 'Giant',
  position: [0, 0, giantZ],
  components: [motion.animator([
    state('Idle'),
    state('Roar', next='Idle'),
    state('Flinch', next='Idle'),
    state('Raise', next='Poised'),
    state('Poised'),
    state('Slam', next='Idle'),
    state('Gloat'),
    state('Die'),
  ], realTime=true)],
  children: [rig.body(look), effects.shadow(21)],
};

local intro =
  local touchDown = 0.75, roar = 1.55, end = 3.1;
  scene('Intro', motion.timeline([
    motion.move(null, [0, touchDown], to='HeroSpot', ease='InSine', name='Player_Move'),
    motion.move('ArrivalAim', [0, touchDown + 0.05], from='ArrivalAimFrom', to='ArrivalAimTo', ease='InOutSine'),
    heroTrack([
      motion.play('@hero/clips/Drop', duration=touchDown, fadeIn=0.15),
      motion.play('@hero/clips/Brace', start=touchDown, fadeOut=0.1),
    ]),
    motion.move(null, [touchDown, end], from='RoarFrom', to='RoarTo', ease='OutSine', name='Cam_Move'),
    motion.shots([
      motion.shot('ArrivalCamera', [0, roar], fadeIn=0.6),
      motion.shot('RoarCamera', [roar - 0.5, end], fadeOut=0.65),
    ]),
    motion.signals([
      motion.signal(touchDown, [views.raise('Duel'), c.particles('LandingDust'), c.sound('Player_Landing'), c.shake('Landing'), c.haptic('MediumImpact')]),
      motion.signal(roar - 0.45, act('Roar')),
      motion.signal(roar, [c.particles('RoarWaves'), c.sound('Boss_IntroBegin'), c.shake('Boss_Dead', 0.4), c.haptic('HeavyImpact')]),
      motion.signal(end - 0.15, giveTurnToHero),
    ]),
  ]));
local beginIntro = [
  c.command('PrepareMegabossIntro', {
    _director: 'Intro',
    _playerPos: 'TimescalePoint',
    _keyCam_Brain: 'Cam_Brain',
    _keyCam_Move: 'Cam_Move',
    _keyPlayer_Move: 'Player_Move',
    _keyPlayer_Anim: 'Player_Anim',
    _vCamGameObj: 'RoarCamera',
  }),
  c.command('Ent_StaticPlayer_ReplacePlayerState', { _playerState: 'Stand' }),
  c.timeline('Intro'),
];

// Time stops a few frames after the offer of a dodge, and even slow ones must not reach the swing. After a miss there is no offer.
local attack =
  local offer = 0.7, swing = 1.05, impact = swing + 0.16;
  scene('Attack', motion.timeline([
    motion.show('Target', [[0.2, impact]]),
    motion.signals([
      motion.signal(0.1, [views.raise('Defence'), act('Raise', 0.15), c.sound('Hammer_Swing')]),
      motion.signal(offer, rule('Timeline_BattleBegin'), name='MegaBoss_BattleBegin'),
      motion.signal(swing, [act('Slam', 0), ifDoomed([c.animate(heroAnim, 'Cower', 0.05)])]),
      motion.signal(impact, [
        c.particles('SlamDust'),
        c.sound('MegaBoss_HitGround'),
        c.shake('MegaBoss_DamageGive'),
        c.flashMini,
        c.haptic('HeavyImpact'),
      ], name='MegaBoss_HitGround'),
      motion.signal(impact, rule('Timeline_CheckPlayerDead'), name='MegaBoss_Check_PlayerDead'),
      motion.signal(impact + 0.45, [views.lower('Defence'), ifDoomed([act('Gloat', 0.25)])]),
      motion.signal(impact + 1, giveTurnToHero, name='MegaBoss_TimelineEnd'),
    ]),
  ]));

local dodge = scene('Dodge', motion.timeline([heroTrack(motion.play('@hero/clips/Dodge', fadeIn=0.05, fadeOut=0.1))]));
local evade = c.all([shouldDie(false), c.sound('Player_Dash'), c.particles('LandingDust')] + playWithHero('Dodge'));
local perfectBlow = scene('PerfectBlow', motion.timeline([motion.shots(motion.shot('PerfectCamera', [0, 1.15], fadeIn=0.35, fadeOut=0.45))], realTime=true));
// Taps on planets and on the chest are heard here too, and the turn may then be anybody's.
local byTurn(commands) = c.switch(c.get.enemyType(), { MegaBoss: c.command('Switch_GameState_Turn_Commands', { _commands: commands }) });

local hurt = [
  // The world catches its breath at the blow.
  c.timeScale(0.02, 0),
  c.timeScale(1, 0.2),
  act('Flinch', 0),
  c.particles('Impact'),
  c.switch(c.get.oneOf(['Low', 'High']), { Low: c.sound('MegaBoss_DamageTake'), High: c.sound('MegaBoss_DamageTake2') }),
  c.shake('Boss_DamageTake'),
  c.flashMini,
  c.haptic('MediumImpact'),
];

// The chest's turn comes as soon as the hero is back on his spot, so slow motion holds him in the air until the burst.
local death =
  local burst = 1.2;
  scene('Death', motion.timeline([
    heroTrack(motion.play('@hero/clips/Recoil', speed=0.3, duration=burst + 0.45, fadeOut=0.15)),
    motion.shots(motion.shot('DeathCamera', [0.2, burst + 0.25], fadeIn=0.6, fadeOut=0.45)),
    motion.signals([
      motion.signal(0, [c.timeScale(0.1, 0), act('Die', 0), c.sound('MegaBoss_Dead')]),
      motion.signal(burst, [
        c.timeScale(1, 0),
        c.hide('Giant'),
        c.particles('Blast'),
        c.sound('Boss_Dead'),
        c.shake('Boss_Dead'),
        c.flash,
        c.haptic('HeavyImpact'),
      ]),
    ]),
  ], realTime=true));

// The chest shows its prize first. Then the hero turns round and cheers.
local ending =
  local cheer = 1.2, turn(degrees) = motion.turned({ Spin: [0, degrees, 0] });
  scene('Ending', motion.timeline([
    heroTrack(motion.play(motion.change(0.35, turn(0), turn(146)), start=cheer)),
    motion.signals([
      motion.signal(cheer, [views.raise('Ending'), c.animate(heroAnim, 'Victory', 0.25), c.particles('Confetti'), c.sound('Player_AtFinish')]),
      motion.signal(cheer + 1.7, c.command('Service_Cmd_GameWinEnd')),
    ]),
  ], atEnd='Hold'));

local target = s.model('Target', [
  s.ring(8.5, 10.5, 0.2, '#ff2e3e', 20) + s.glow,
  s.around(4, s.extrusion([[0, 11], [-2.6, 15], [2.6, 15]], 0.2, '#ff2e3e') + s.turn(90, 0, 0) + s.glow),
]) + s.at(0, 0.45, 0) + { active: false, components+: [s.spin(0, 120, 0) { realTime: true }] };

function(name, look) {
  name: name,
  components: [
    { type: 'CreateEntList' },
    { type: 'CreateEntProto', _proto: 'Enemy_MegaBoss001' },
    { type: 'EntityLink' },
    { type: 'PreAfterLink_FlagDeadDontDestroy' },
    { type: 'MegaBoss_MBeh', id: 'Rules' },
    { type: 'GameObjProvider', _goDict: { [part]: part for part in ['Size', 'LandPoint', 'TimescalePoint', 'Coins_SpawnPos'] } },
    e.view.own([
      e.its.focused(beginIntro),
      e.its.damaged(hurt) + e.changesOnly,
      e.its.attacks([shouldDie(true), c.timeline('Attack')]),
      e.its.dead(playWithHero('Death')),
    ]),
    e.view.commands([
      e.hitRegular([byTurn({ MegaBoss: evade })]),
      e.hitPerfect([byTurn({ MegaBoss: evade, Player: c.timeline('PerfectBlow') })]),
      e.continued([c.stopTimeline('Attack'), shouldDie(false), views.lower('Defence'), act('Idle', 0.3)]),
      e.wonArena([c.command('PrepareMegabossWin', { _director: 'Ending', _keyPlayer_Anim: 'Player_Anim' }), c.timeline('Ending')]),
    ]),
  ],
  children: [
    // The game scales this part. It is empty, because the giant's reach and the cameras depend on his size.
    { name: 'Size' },
    point('HeroSpot', [0, 0, 0]),
    point('TimescalePoint', [0, 95, 0]),
    point('LandPoint', [0, 39, giantZ - 22]),
    point('Coins_SpawnPos', [0, 30, giantZ - 14]),
    stage(look.arena),
    giant(look),
    target,
    effects.landing('LandingDust') + s.at(0, 0.6, 0),
    effects.slam('SlamDust', look.arena.tiles + [look.arena.trim]) + s.at(0, 0.6, 0),
    effects.roar('RoarWaves') + s.at(0, 37, giantZ - 21) + s.turn(-95, 0, 0),
    effects.confetti('Confetti') + s.at(0, 30, 4),
    foes.impact('Impact', look.colors) + s.at(0, 41, giantZ - 23) + s.turn(-70, 0, 0) + s.scale(0.32),
    foes.blast('Blast', look.colors) + s.at(0, 28, giantZ) + s.scale(0.42),
    intro,
    attack,
    dodge,
    perfectBlow,
    death,
    ending,
  ] + views.ofDuel,
}
