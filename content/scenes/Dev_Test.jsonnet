// The older game's one scene; docs/older-game.md is its guide.
local audio = import 'lib/audio.libsonnet';
local motion = import 'lib/motion.libsonnet';
local n = import 'lib/navigation.libsonnet';
local s = import 'lib/shapes.libsonnet';
local w = import 'lib/widgets.libsonnet';
local calls = import 'older/calls.libsonnet';
local hud = import 'older/hud.libsonnet';
local light = import 'older/light.libsonnet';
local screens = import 'older/screens.libsonnet';
local shop = import 'older/shop.libsonnet';
local starts = import 'older/starts.libsonnet';

local settings = '@older/Settings';
local asset(name) = '@older/assets/' + name;
local names(objects) = [object.name for object in objects];

local showBossLife(shown) = calls.call('BossLife', 'SetActive', shown);
local play(timeline) = calls.call(timeline, 'Play');
local endFall = calls.audio('StopBackMusic', calls.slot.deathFall);
local showGift = [calls.goTo('Gift'), calls.call('Present:legacy.PresentPanelScript', 'StartPresentMovePlayer')];

// The canvas controller plays these by their places in the lists; it has no use for the seventh and the eighth.
local timelines = [
  calls.cue('GameBegins', [calls.goTo('Game')]),
  calls.cue('BossComes', [calls.call('ShowPlanets', 'Stop'), play('HidePlanets'), showBossLife(true)]),
  calls.cue('LaterDeath', [endFall] + showGift),
  calls.cue('FirstDeath', [
    endFall,
    calls.goTo('Continue'),
    calls.call('Countdown/Below:legacy.EnemyPicture', 'ShowEnemy'),
    calls.call('Countdown:legacy.ContiniousScript', 'StartMovePlayer'),
  ]),
  calls.cue('RunEnds', [calls.goTo('Restart')]),
  hud.showPlanets,
  hud.hidePlanets,
  calls.cue('Spare', []),
  calls.cue('BossDies', [showBossLife(false)]),
];
local shopTimelines = [
  calls.cue('ShopOpens', [calls.goTo('Shop')]),
  calls.cue('ShopCloses', [calls.goTo('Menu')]),
  calls.cue('ShopGift', showGift),
  calls.cue('BackFromGift', [calls.goTo('Shop')]),
];

local controllers = {
  name: 'Controllers',
  components: [
    { type: 'legacy.PController' },
    { type: 'legacy.CameraController' },
    { type: 'legacy.TimeController' },
    hud.fields + screens.fields + {
      type: 'legacy.CanvasController',
      timelines: names(timelines),
      timelinesShop: names(shopTimelines),
      shopInfo: asset('Shop'),
      shopBackAnimator: 'ShopBackdrop',
      _coinsCount: 'Coins/Value',
    },
    { type: 'legacy.AudioController', _levelSettings: settings, speedChageAudio: 2 },
    { type: 'legacy.AudioButtonsController', audioMixer: '@mixers/Older', optionsInfo: asset('Options') },
    shop.data,
  ],
  children: [{ name: 'ClickSound', components: [audio.older.sound('Ui_ButtonClick')] }] + timelines + shopTimelines,
};

local application = {
  name: 'Application',
  components: [
    { type: 'legacy.ApplicationScript', model: 'Model', view: '.', controller: 'Controllers:legacy.PController' },
    { type: 'legacy.View' },
    { type: 'legacy.InforamationManager' },
    {
      type: 'legacy.StartManagerScript',
      _view: '.',
      _model: 'Model',
      _firstStartObjects: names(starts.onIsland),
      _secondStartObject: names(starts.inMidAir),
      canvas: 'Interface',
      canvasController: 'Controllers',
      levelInfo: settings,
      optionsInfo: asset('Options'),
      shopInfo: asset('Shop'),
      startBG: 'Cover',
    },
  ],
};

local model = {
  name: 'Model',
  components: [{
    type: 'legacy.Model',
    level: { points: starts.path },
    currentLevelSettings: settings,
    colorSettings: asset('Colors'),
    distance: starts.followOffset,
    enemyPrefab: '@older/Enemy',
    // Short enough for the coins to catch the hero as he bounces.
    energyTime: 0.42,
    coinTime: 0.25,
    _playerMaterial: asset('HeroMaterial'),
    _coinColor: '#ffc93c',
    _energyColor: '#36b7ff',
  }],
};

local scenery(name, props, count, size, distance, material, more={}) = {
  name: name,
  components: [s.scenery(['@levels/props/' + prop for prop in props], count, size, distance, more { materials: [asset(material)] })],
};

local cover = w.box('Cover', w.colors.ink) + w.fill() + w.fadeable() + w.with([
  motion.animator([
    motion.state('Shut'),
    motion.state('Open', motion.change(0.4, { '.': { alpha: 1 } }, { '.': { alpha: 0 } }), trigger='Hide'),
  ], realTime=true),
  { type: 'legacy.StartBG', startBGAnimator: '.' },
]);

// "Game" stays on through a death, since hiding it would reset the planets' icons.
local interface = w.canvas('Interface', [shop.backdrop, hud.view, shop.view] + screens.views + [
  w.counter('Coins', width=120) + w.at('topRight', -12, -16),
  cover,
]) + w.with([n.graph('UiNodesGraph', 'Empty', {
  Empty: n.node(),
  Menu: n.node(['Menu']),
  Shop: n.node(['Shop']),
  Gift: n.node(['Gift']),
  Game: n.node(['Game']),
  Tutorial: n.node(['Game', 'Tutorial']),
  Continue: n.node(['Game', 'Continue']),
  Restart: n.node(['Restart']),
})]);

{
  objects: [application, controllers, model, interface] + starts.objects + [
    light.sun,
    scenery('Clouds', ['Cloud', 'LongCloud'], 46, [34, 70], [145, 360], 'CloudMaterial', { height: 1400, seed: 5 }),
    scenery('Rocks', ['Rock', 'Boulder', 'Crystal'], 64, [4, 13], [95, 260], 'RockMaterial', { tilt: 180, spin: 30, seed: 6 }),
  ],
}
