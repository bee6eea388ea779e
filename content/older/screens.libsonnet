// The older game's menu, tutorial, gift box and death screens. They are in English alone.
local parts = import 'interface/parts.libsonnet';
local motion = import 'lib/motion.libsonnet';
local n = import 'lib/navigation.libsonnet';
local s = import 'lib/shapes.libsonnet';
local w = import 'lib/widgets.libsonnet';
local calls = import 'older/calls.libsonnet';
local models = import 'older/models.jsonnet';

local fallingHero = s.icon('@hero/falling/Arvend', { angle: [8, 190, 0] });
local gift(name) = s.icon('@older/pictures/' + name, { angle: [16, 28, 0] });
local beat = parts.looping(1.3, [{ scale: 1 }, { scale: 1.08 }]);
// Takes a press anywhere.
local anywhere(name, onClick) = w.catcher(name) + w.pressable(onClick) + { control+:: { pressedScale: 1 } };

local title = w.node('Title', 330, 130) + w.holding([
  w.label('Name', 'Arvend', 72, w.colors.yellow) + w.size(330, 90) + w.at('top'),
  w.ribbon('Edition', 'Classic', w.colors.purple, 170) + w.zoom(0.8) + w.at('bottom', 0, -4) + w.turned(3),
]);

// The game tints their icons.
local switches(screen) = w.row('Switches', [
  w.iconButton(screen + '_Music', 'music_note', onClick=[calls.flipSwitch(0), calls.click], size=52),
  w.iconButton(screen + '_Sound', 'volume_up', onClick=[calls.flipSwitch(1), calls.click], size=52),
], spacing=8) + w.size(112, 52) + w.at('topLeft', 12, -10);
local switchIcons(kind) = ['%s_%s/Icon' % [screen, kind] for screen in ['Menu', 'Restart']];

local openShop = w.button('Open_Shop', 'Helmets', 'storefront', w.colors.blue, [calls.click, calls.hud('TimelineShopMange', calls.shop.open)]);

local menu = n.view('Menu', [
  anywhere('Start', [calls.call('Launch', 'Play')]),
  title + w.at('top', 0, -16) + w.portrait(w.at('top', 0, -90)) + n.sliding([0, 0.3]),
  w.label('Invitation', 'Tap to Play', 32) + w.at('bottom', 0, 98) + w.portrait(w.at('bottom', 0, 170)) + beat,
  openShop + w.at('bottom', 0, 20) + w.portrait(w.at('bottom', 0, 70)) + n.sliding([0, -0.3]),
  switches('Menu'),
]);

// Only the release counts, since the press would be a tap at an empty bar.
local tutorial =
  local dismiss = [calls.goTo('Game'), calls.hud('HideTutorial')];
  n.view('Tutorial', hide=n.fade(0.1), children=[
    anywhere('Tutorial_Anywhere', dismiss),
    w.panel('Hint', [
      w.icon('Finger', 'touch_app', 48) + w.at('top', 0, -14) + w.portrait(w.at('topLeft', 16, -22))
      + parts.looping(0.9, [{ scale: 1.1 }, { scale: 0.85 }]),
      w.label('Words', 'Tap when the bar is above the mark. Fill it for a perfect hit!', 19) + w.wrapped
      + w.fill(16, 66, 16, 76) + w.portrait(w.fill(76, 12, 16, 72)),
      w.button('Tutorial_Ok', 'Got it', 'check', onClick=dismiss, width=170, height=54) + w.at('bottom', 0, 14) + w.pulsing(scale=1.04),
    ]) + w.size(236, 260) + w.at('center', -255, -40) + w.portrait(w.size(410, 156) + w.at('bottom', 0, 14)) + n.popping(),
  ]);

// He sinks until his feet are at the middle, which takes five seconds, toward the enemy at which he fell.
local below(model) = s.icon('@older/models/' + model, { angle: [50, 0, 0] });
local continuing = n.view('Continue', [
  w.dim(alpha=0.7),
  // Clear of the score and the planets' icons above it.
  w.label('Question', 'Continue?', 46) + w.at('center', 0, 168),
  w.node('Countdown', 250) + w.at('center', 0, 8) + n.popping() + w.holding([
    w.card('Sky', color=w.colors.blue) + w.fill(8) + w.styled({ cornerRadius: w.round, gradientTop: '#9fe0ff', gradientBottom: w.colors.panel }),
    w.picture('Below', below('Pock')) + w.span([0.25, 0.07], [0.75, 0.57])
    + w.with([{ type: 'legacy.EnemyPicture', pictures: std.map(below, std.objectFields(models)) }]),
    w.picture('Sinking', fallingHero) + w.span([0.25, 0.58], [0.75, 0.96]),
    w.dial('Clock', size=250, thickness=16),
  ]) + w.with([{ type: 'legacy.ContiniousScript', _circleBarImage: 'Clock/Fill', _playerRectTransform: 'Sinking', _step: 0.08 / 300 }]),
  w.button('Continue_Yes', 'Try again', 'favorite', width=280, height=72, onClick=[
    calls.hud('TryAgainYes'),
    calls.goTo('Game'),
    calls.audio('PlayBackMusic', calls.slot.level),
    calls.hero('NewLive'),
  ]) + w.at('center', 0, -162) + w.pulsing(scale=1.04),
  w.textButton('Continue_No', 'No, thanks', [calls.hud('TryAgainNo')], 22) + w.at('center', 0, -230),
], hide=n.fade(0.1));

local giftAnimator = motion.animator([
  motion.state('PressMe', motion.cycle(0.6, [{ Box: { rotation: [0, 0, angle] } } for angle in [-3, 3]])),
  motion.state('Opened', trigger='t_stopPressMe', clip=motion.change(
    0.3,
    { Box: { scale: [1.25, 0.7, 1] }, Reward: { active: true, scale: 0.3 }, Prompt: { active: false } },
    { Box: { scale: [1, 1, 1] }, Reward: { scale: 1 } },
    'OutBack',
  )),
], realTime=true);

local present = n.view('Gift', [
  w.dim(alpha=0.7),
  w.node('Present', 300, 480) + w.at('center', 0, 10) + w.holding([
    w.glow('Shine', w.faded(w.colors.yellow, 0.55), 340) + w.at('center', 0, -80),
    w.picture('Box', gift('Gift')) + w.span([0.1, 0.14], [0.9, 0.52]),
    w.picture('Dropping', fallingHero) + w.span([0.1, 0.74], [0.9, 1.08]),
    w.label('Prompt', 'Tap to open!', 30) + w.at('bottom', 0, 10),
    w.row('Reward', [w.coin(size=48), w.label('Amount', '+0', 44, w.colors.yellow) + w.snug]) + w.across('bottom', 60) + w.hidden,
  ]) + w.with([giftAnimator, {
    type: 'legacy.PresentPanelScript',
    _boxImage: 'Box',
    _destroyedBox: gift('OpenGift'),
    _boxAnimator: '.',
    _playerRectTransform: 'Dropping',
    _playerAttack: s.icon('@older/Smashing', { angle: [8, 0, 0] }),
    _speed: 0.003,
    _textCoins: 'Amount',
    shopInfo: '@older/assets/Shop',
  }]),
]);

local restart = n.view('Restart', [
  w.dim(),
  w.window('Results', 'Game Over', width=340, height=380, color=w.colors.red, children=[
    w.label('Caption', 'Score', 22, w.colors.pale) + w.at('top', 0, -2),
    w.label('FinalScore', '0', 56) + w.at('top', 0, -28),
    w.counter('Best', badge=parts.medal('emoji_events', w.colors.orange), width=170) + w.at('top', 0, -112),
    w.button('Restart', 'Play again', 'replay', onClick=[calls.hud('RestartButton')], width=270, height=70)
    + w.at('bottom', 0, 72) + w.pulsing(scale=1.04),
    openShop + w.size(270, 60) + w.at('bottom'),
  ]) + n.popping(),
  switches('Restart'),
]);

{
  views: [menu, tutorial, continuing, present, restart],

  fields: {
    _continiousScript: 'Countdown',
    currentScore: 'FinalScore',
    bestScore: 'Best/Value',
    buttonsMussic: switchIcons('Music'),
    buttonsSound: switchIcons('Sound'),
  },
}
