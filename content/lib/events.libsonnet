// When commands run. A host is a component; a subscription goes into a host of its own kind:
//
//   e.player([e.its.score([showScore]) + e.id('score')])
//
// A subscription that stores a value is also its provider: give it an id, and name that in the commands.
// A command issued from a subscription is gone before any system sees it, so use the delayed ones there.
{
  local runs(type) = function(commands) { type: type, _commands: commands },
  local chooses(type) = function(whenTrue=[], whenFalse=[]) { type: type, _commandsTrue: whenTrue, _commandsFalse: whenFalse },
  local hosts(type) = function(subs) { type: type, _subs: subs },

  id(name):: { id: name },
  // Added to a subscription: it waits for the first change instead of handling the present value at once.
  changesOnly:: { _runAtSub: false },

  // Entities.
  staticPlayer:: { type: 'ProviderGameEntChoose', _gameEnt: 'StaticPlayerEnt' },
  linked(object='.'):: { type: 'ProviderGameEnt_FromLink', _linkHolder: object },

  // Moments of an object.
  onCreate:: runs('OnAwake_Commands_MBeh'),
  onStart:: runs('OnStart_Commands_MBeh'),
  onEnable:: runs('OnEnable_Commands_MBeh'),
  onDisable:: runs('OnDisable_Commands_MBeh'),
  // Provides the event's text to its commands.
  onAnimEvent:: runs('OnAnimEvent_String_Commands_MBeh'),

  // Hosts that listen while their object is enabled.
  entity(provider, subs):: { type: 'OnEnableDisable_GameSelf_Sub_MBeh', _provider: provider, _subs: subs },
  player(subs):: $.entity($.staticPlayer, subs),
  game:: hosts('OnEnableDisable_GameAny_Sub_MBeh'),
  state:: hosts('OnEnableDisable_GameStateAny_Sub_MBeh'),
  settings:: hosts('OnEnableDisable_SettingsAny_Sub_MBeh'),
  commands:: hosts('OnEnableDisable_CmdAny_Sub_MBeh'),
  onPowerBar:: chooses('OnAnyInputPowerBarOn_MBeh'),
  onTap:: runs('OnAnyInputPlayerTouchDown_MBeh'),
  onReachedEnemy:: chooses('OnAnyPlayerReachedEnemy_MBeh'),

  // Hosts for the root object of a view, which listen while it is linked to its entity.
  view:: {
    entity(provider, subs):: { type: 'OnEnt_GameSelf_Sub_MBeh', _providerGameEnt: provider, _subs: subs },
    own(subs):: self.entity($.linked(), subs),
    player(subs):: self.entity($.staticPlayer, subs),
    game:: hosts('OnEnt_GameAny_Sub_MBeh'),
    commands:: hosts('OnEnt_CmdAny_Sub_MBeh'),
    onLink:: runs('OnEnt_AfterLink_Commands_MBeh'),
    onUnlink:: runs('OnEnt_BeforeUnlink_Commands_MBeh'),
    onSessionEnd:: runs('OnEnt_AnyGameSessionEnd_MBeh'),
    onCoinArrived(commands):: { type: 'OnEnt_CoinsCollectFlag_Commands_MBeh', _providerGameEnt: $.linked(), _commandsTrue: commands },
  },

  // For `entity`, `player` and `view.own`.
  its:: {
    local sub(name) = runs('Sub_Ent_GameSelf_' + name + '_Commands_MBeh'),
    // states: { Fall: [commands], ... }
    playerState(states):: { type: 'Sub_Ent_GameSelf_PlayerState_Commands_MBeh' }
                          + { ['_commands' + state]: states[state] for state in std.objectFields(states) },
    hp:: sub('Hp'),
    hpFraction(commands):: self.hp(commands) + { _provideMode: 'HpProgress' },
    power:: sub('Power'),
    level:: sub('LevelCurI'),
    look:: sub('Player_ViewRes'),
    visualLevel:: sub('EquipVisualLevelI'),
    visible:: sub('Visible'),
    coins:: sub('Coins'),
    score:: sub('Score'),
    size:: sub('Size'),
    dead:: sub('Dead'),
    revived:: sub('DeadRemoved'),
    focused:: sub('EnemyFocused'),
    attacks:: sub('DamageGiveTrigger'),
    damaged:: sub('DamageTakeThisFrame'),
    handsStep:: runs('Sub_Ent_GameSelf_BossHandsStepI_MBeh'),
    resource:: runs('Sub_Ent_GameSelf_ViewResId_MBeh'),
    perfect:: chooses('Sub_Ent_GameSelf_StatePerfect_Commands_MBeh'),
    shaky:: chooses('Sub_Ent_GameSelf_StateShaky_Commands_MBeh'),
  },

  // For `game`.
  enemyPower:: runs('Sub_Ent_GameAny_EnemyCurPower_Commands_MBeh'),
  bestScore:: runs('Sub_Ent_GameAny_ScoreBest_Commands_MBeh'),
  enemyFocused:: runs('Sub_Ent_GameAny_EnemyFocused_Commands_MBeh'),
  enemyReached:: runs('Sub_Ent_GameAny_PlayerReachedEnemy_Commands_MBeh'),

  // For `state`.
  adAvailable:: chooses('Sub_Ent_GameStateAny_AdRewardAvailable_MBeh'),
  chromaKey:: chooses('Sub_Ent_GameStateAny_DevMenuChromaKey_MBeh'),
  purse:: runs('Sub_Ent_GameStateAny_CoinsCollectedInThisLevel_Commands_MBeh'),
  helmets:: runs('Sub_Ent_GameStateAny_UnlockedHelmets_MBeh'),
  enemySize:: runs('Sub_Ent_GameStateAny_EnemySize_Commands_MBeh'),
  language:: runs('Sub_Ent_GameStateAny_Lang_Commands_MBeh'),

  // For `settings`.
  musicOn:: chooses('Sub_Ent_SettingsAny_MusicOn_Commands_MBeh'),
  soundOn:: chooses('Sub_Ent_SettingsAny_SoundOn_Commands_MBeh'),
  vibrationOn:: chooses('Sub_Ent_SettingsAny_VibrateOn_Commands_MBeh'),

  // For `commands`.
  hitRegular:: runs('Sub_Ent_CmdAny_HitRegular_Commands_MBeh'),
  hitPerfect:: runs('Sub_Ent_CmdAny_HitPerfect_Commands_MBeh'),
  hitMiss:: runs('Sub_Ent_CmdAny_HitMiss_Commands_MBeh'),
  won:: runs('Sub_Ent_CmdAny_GameWinBegin_Commands_MBeh'),
  wonArena:: runs('Sub_Ent_CmdAny_GameWinBeginStand_MBeh'),
  continued:: runs('Sub_Ent_CmdAny_GameContinueBegin_Commands_MBeh'),
  playerDied:: runs('Sub_Ent_CmdAny_PlayerDied_Commands_MBeh'),
  firstEnemyReached:: runs('Sub_Ent_CmdAny_PlayerReachedFirstEnemy_Commands_MBeh'),
  enemyDied:: runs('Sub_Ent_CmdAny_EnemyDied_Commands_MBeh'),
  purchase(succeeded, commands):: { type: 'Sub_Ent_CmdAny_EquipBuyResult_Commands_MBeh', _isSuccess: succeeded, _commands: commands },
}
