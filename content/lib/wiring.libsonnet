// What happens: commands, the providers that they read, and actions on entities. See "Wiring" in docs/content.md.
//
//   [c.sound('Hit_Regular'), c.particles('Sparks'), c.delay(0.4, [c.hide('Body')])]
//
// A target is a reference, mostly a name. Where one thing or a list is wanted, either will do, and where a comment
// says "or a provider", one written in place stands for the value. Add any other field: c.show('Hat') + { id: 'wear' }.
local list(things) = if std.isArray(things) then things else [things];
local names(targets) = std.filter(std.isString, list(targets));
local providers(targets) = std.filter(std.isObject, list(targets));
// Fills the plain field or, with a provider, its override.
local either(value, plain, override) = { [if std.isObject(value) then override else plain]: value };
local command(name, fields={}) = { type: 'CfCmd_' + name + '_MBeh' } + fields;
local action(name, fields={}) = { type: 'EntAction_' + name + '_MBeh' } + fields;

{
  local c = self,

  // Any command, by the middle of its name: c.command('ChromaKey_Toggle').
  command:: command,

  // ---- Flow ----

  // Several commands as one.
  all(commands):: c.delay(0, commands),
  delay(seconds, commands, realTime=false):: command('Delay', { _delaySec: seconds, _isUnscaledTime: realTime, _commands: list(commands) }),
  // `a` and `b` are integer providers; `op` is EQ, LE, LT, GE or GT.
  compare(a, op, b, whenTrue=[], whenFalse=[]):: command('CompareOp_Int32_Commands', {
    _a: a,
    _op: op,
    _b: b,
    _commandsTrue: list(whenTrue),
    _commandsFalse: list(whenFalse),
  }),
  ifMinotaurOpen(whenTrue=[], whenFalse=[]):: command('MinotaurAvailable_Commands', { _commandsTrue: list(whenTrue), _commandsFalse: list(whenFalse) }),

  local one(commands) = if std.isArray(commands) then c.all(commands) else commands,
  local table(cases) = { [key]: one(cases[key]) for key in std.objectFields(cases) },
  // `cases` is a record of commands by text. `none` runs when the provider has no text.
  switch(provider, cases, default=null, none=null):: command('Switch_String_Commands', {
    _stringProvider: provider,
    _commands: table(cases),
    _defaultCommand: one(default),
    _nullCommand: one(none),
  }),
  switchEquipGroup(provider, cases, default=null):: command('Switch_EquipGroup', {
    _equipGroup_ProviderOverride: provider,
    _commands: table(cases),
    _defaultCommand: one(default),
  }),
  refresh(targets):: command('Refresh', { _refreshes: list(targets) }),
  log(message):: command('DebugLog', { _msg: message }),

  // ---- Objects. Targets are names or providers. ----

  // `value` is true, false, or a reference to a provider.
  activate(targets, value=true):: command('GameObj_Active', {
    [if std.isBoolean(value) then '_value' else '_valueOverride']: value,
    _gameObjs: names(targets),
    _gameObjProviders: providers(targets),
  }),
  show(targets):: c.activate(targets, true),
  hide(targets):: c.activate(targets, false),
  // The target is a behaviour: 'Body:Animator'.
  enable(target, value=true):: command('Beh_Enabled', { _mBeh: target, _value: value }),
  placeAt(target, place):: command('Transform_SetPosFromTransform', either(target, '_moving', '_movingOverride_GameObjProvider') + either(place, '_toPos', '_toOverride_GameObjProvider')),
  moveTo(target, place, seconds=0.5, ease='Linear', after=[]):: command('TweenMove', { _moving: target, _to: place, _sec: seconds, _ease: ease, _onCompleteCommands: list(after) }),
  scale(target, value):: command('Transform_ScaleLocal', { _change: target, _toValue: value }),
  scaleFrom(target, provider):: command('ProviderSingle_ToScale', { _target: target, _providerSingle: provider }),

  // ---- Animation and effects ----

  // Cross-fades the animator of the target, or of a provider's object, on whichever layer holds the state.
  animate(target, state, fade=0.1):: command('Anim_Play', either(target, '_anim', '_providerOverride') + { _stateName: state, _layer: -1, _transitionDuration: fade }),
  // Starts them anew; with restart=false, those that are playing go on.
  particles(targets, restart=true):: command('Particle_Play', {
    _isForce: restart,
    _stopBehaviour: 'StopEmittingAndClear',
    _particles: names(targets),
    _gameObjProviders: providers(targets),
  }),
  stopParticles(targets, clear=false):: c.particles(targets, false) + { _isPlay: false, [if !clear then '_stopBehaviour']: 'StopEmitting' },
  timeline(target, after=[]):: command('TimelineDirector_Play', { _timelineDirector: target, _isStartAt0: true, _onComplete: list(after) }),
  stopTimeline(target):: command('TimelineDirector_Play', { _timelineDirector: target, _isPlay: false }),
  // `object` may be a provider.
  bindTrack(director, track, object):: command('TimelineDirector_BindTrack', { _director: director, _streamName: track } + either(object, '_gameObj', '_gameObjProviderOverride')),
  bindMainCamera(director, track):: command('TimelineDirector_CamTrack_SetMainCam', { _director: director, _streamName: track }),
  // Of a virtual camera, or a provider's.
  priority(camera, value):: command('Cam_SetPriority', either(camera, '_cam', '_camProviderOverride') + { _value: value }),
  // Of the camera that is registered under the id.
  priorityById(id, value):: command('Service_Cam_SetPriority', { _id: id, _value: value }),
  shake(id, velocity=1, at=null):: command('Service_Cam_ShakeAt', { _shakeId: id, _velocity: velocity, _posOverride: at }),
  flash:: command('Service_ScreenFlash_Flash'),
  flashMini:: command('Service_ScreenFlash_FlashMini'),
  timeScale(value, realSeconds):: command('Service_Time_ShiftTimescaleInSec', { _value: value, _secReal: realSeconds }),
  haptic(kind='LightImpact'):: command('Haptic', { _haptic: kind }),
  sound(id):: command('Service_Audio_PlayUiSound', { _soundId: id }),
  music(id, restart=false):: command('Service_Music_Play', { _soundId: id, _isForce: restart }),
  stopMusic(id):: command('Service_Music_Play', { _soundId: id, _value: false }),
  spawnCoins(at, count=3):: command('Service_Helper_SpawnCoins002', { _pos: at, _count: count }),

  // ---- Interface ----

  // `value` is the text, or a provider.
  setText(label, value):: command('Text_SetString', { _text: label } + either(value, '_value', '_providerStringOverride')),
  // `format` is a pattern, or a provider of one.
  setNumber(label, provider, format='{0}', offset=0):: command('Text_SetInt32', { _text: label, _intProvider: provider, _offset: offset } + either(format, '_format', '_formatProvider')),
  setCoins(label):: command('Text_SetCoins', { _text: label }),
  setColor(image, color):: command('Image_Color', { _image: image, _value: color }),
  setFill(image, provider):: command('Image_SetFilledValue', { _image: image, _providerSingle: provider }),
  setSlider(slider, provider):: command('Slider_SetValue', { _slider: slider, _providerSingle: provider }),
  setAlpha(group, alpha):: command('CanvasGroup_Alpha', { _canvasGroup: group, _alpha: alpha }),
  // `value` is true, false, or a reference to a provider.
  interactable(button, value):: command('Button_Interactable', { _btn: button, [if std.isBoolean(value) then '_value' else '_valueOverride']: value }),
  pulse(button, value=true):: command('UiButton_NormalLoopAnim_Enabled', { _uiBtn: button, _value: value }),
  goTo(node, graph='UiNodesGraph'):: command('Wm_Graph_GoToNode', { _graphControllerName: graph, _nodeName: node }),
  showView(name, value=true):: command('Wm_ViewShow', { _categoryName: 'General', _viewName: name, _value: value }),
  hideView(name):: c.showView(name, false),
  allowBack(value):: command('Wm_BackButton_Enable', { _value: value }),
  blockInput(reason, value=true):: command('InputBlocker', { _reason: reason, _isBlock: value }),

  // ---- Settings and progress ----

  // `name` is Music, Sound or Vibrate; `state` is Toggle, On or Off.
  setting(name, state='Toggle'):: command('Settings_' + name + 'On', { _value: state }),
  language(lang):: command('Localize_SetLang', { _value: lang }),
  addCoins(amount):: command('Coins_Diff', { _diffCoins: amount }),
  chooseLook(resId):: command('PlayerViewRes', { _resPath: resId }),
  cycleLook(next=true, round=true):: command('PlayerViewRes_Cycle', { _isNext: next, _allowRotate: round }),
  // Loads the provider's resource into resource views.
  load(views, provider):: command('ViewResId_To_ResView', { _resViews: list(views), _stringProvider: provider }),
  // Loads one part of the player's piece of equipment into resource views.
  loadEquipment(views, group, part=0):: command('View_FromEquipInfoResId', { _resViews: list(views), _resIdIndex: part, _equipEntProvider: c.get.equipment(group) }),

  // ---- Providers ----

  get:: {
    local entity(which) = { type: 'ProviderGameEntChoose', _gameEnt: which },
    hero:: entity('CurPlayerEnt'),
    enemy:: entity('CurEnemy'),
    staticPlayer:: entity('StaticPlayerEnt'),
    // The entity whose view the object is.
    linked(object='.'):: { type: 'ProviderGameEnt_FromLink', _linkHolder: object },
    equipment(group):: { type: 'ProviderGameEnt_StaticPlayer_EquipEnt_MBeh', _equipGroup: group },

    view(entity):: { type: 'ProviderGameObj_FromGameEnt_MBeh', _provider: entity },
    // A named part of an object, or of a provider's: c.get.part(c.get.view(c.get.hero), 'Anim').
    part(owner, key):: { type: 'ProviderGameObj_FromGameObjProvider_MBeh', _key: key } + either(owner, '_provider', '_providerOverride'),

    coins:: { type: 'ProviderInt32_PlayerCoins_MBeh' },
    levelCoins:: { type: 'ProviderInt32_CoinsCollectedInThisLevel_MBeh' },
    helmetPrice:: { type: 'ProviderInt32_CurHelmetPrice_MBeh' },
    equipmentPrice(group):: { type: 'ProviderInt32_EquipPrice_MBeh', _equipGroup: group },
    minotaurLevelI:: { type: 'ProviderInt32_MinotaurOpenAtLevelI_MBeh' },
    count(provider):: { type: 'ProviderInt32_From_ListInt32Count_MBeh', _providerListInt32: provider },

    intText(provider, format='{0}'):: { type: 'ProviderString_Format_Int32_MBeh', _providerInt32: provider, _stringFormat: format },
    floatText(provider, format='{0}'):: { type: 'ProviderString_Format_Single_MBeh', _providerSingle: provider, _stringFormat: format },
    look:: { type: 'ProviderString_PlayerViewRes_MBeh' },
    enemyType(entity=self.enemy):: { type: 'ProviderString_GameEnt_EnemyType_MBeh', _providerGameEnt_Override: entity },
    fightMode(entity=self.enemy):: { type: 'ProviderString_GameEnt_FightMode_MBeh', _providerGameEnt_Override: entity },
    oneOf(texts):: { type: 'Provider_String_Random_MBeh', _strList: texts },
  },

  // ---- Actions, for the lists that are run on an entity ----

  act:: {
    destroy:: action('DestroyEnt'),
    delay(seconds, actions, realTime=false):: action('Delay', { _delaySec: seconds, _isUnscaledTime: realTime, _entActions: list(actions) }),
    show(target):: action('SetActive', { _gameObj: target, _value: true }),
    hide(target):: action('SetActive', { _gameObj: target, _value: false }),
    enable(target, value=true):: action('SetEnabled', { _behaviour: target, _value: value }),
    animate(target, state, after=[]):: action('Anim_Play', { _anim: target, _animStateName: state, _entActionsAfter: list(after) }),
    timeline(target, after=[]):: action('Director_Play', { _anim: target, _entActionsAfter: list(after) }),
    particles(target, play=true):: action('ParticlePlay', { _particle: target, _isPlay: play }),
    sound(id):: action('Audio_PlayUiSound', { _soundId: id }),
    kinematic(body, value):: action('RigidB_IsKinematic', { _behaviour: body, _value: value }),

    // Each range is [least, greatest].
    local range(r) = { Min: r[0], Max: r[1] },
    local random(name, body, speed, x, y, z) = action(name, { _rigidB: body, _speed: range(speed), _x: range(x), _y: range(y), _z: range(z) }),
    throw(body, speed, x=[-1, 1], y=[-1, 1], z=[-1, 1]):: random('RigidB_SetRandomV', body, speed, x, y, z),
    spin(body, speed, x=[-1, 1], y=[-1, 1], z=[-1, 1]):: random('RigidB_SetRandomTorque', body, speed, x, y, z),
  },

  // ---- Snapshots ----

  keep:: {
    transform(target):: { type: 'KeepRestore_TransformValues_MBeh', Tr: target },
    scale(target):: { type: 'KeepRestore_Transform_Scale_MBeh', Tr: target },
    rect(target):: { type: 'KeepRestore_RectTransformValues_MBeh', RectTr: target },
    color(image):: { type: 'KeepRestore_Image_Color_MBeh', _image: image },
  },
}
