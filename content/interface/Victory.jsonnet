// After a won level: take the coins, or multiply them for an advertisement.
local parts = import 'interface/parts.libsonnet';
local reward = import 'interface/reward.libsonnet';
local motion = import 'lib/motion.libsonnet';
local n = import 'lib/navigation.libsonnet';
local w = import 'lib/widgets.libsonnet';
local c = import 'lib/wiring.libsonnet';

local amount(name, color) = w.label(name, '+0', 48, color) + w.fill(16, 0) + w.fadeable();

// The plain amount shrinks away and the multiplied one springs up in its place.
local multiplying = motion.timeline([
  motion.animate('.', motion.play(motion.clip([
    motion.key(0, { Plain: { alpha: 1, scale: 1 }, Multiplied: { alpha: 0, scale: 0.3 } }),
    motion.key(0.2, { Plain: { alpha: 0, scale: 0.3 }, Multiplied: { alpha: 0, scale: 0.3 } }),
    motion.key(0.35, { Multiplied: { alpha: 1, scale: 1.5 } }, 'OutQuad'),
    motion.key(0.7, { Plain: { alpha: 0, scale: 1 }, Multiplied: { alpha: 1, scale: 1 } }, 'OutBack'),
  ]))),
  motion.signals(motion.signal(0.2, c.sound('Gift_Coin001'))),
], duration=1.2, realTime=true);

local multiplier = w.card('Multiplier', [w.label('Times', 'x2', 24) + w.fill(4)], w.colors.yellow) + w.size(56)
                   + w.styled({ cornerRadius: w.round }) + w.at('topRight', 20, 18) + w.turned(-12);

// The banner keeps to this window, where it hides nothing of the game.
local opening = [parts.soundSoon('Level_Win'), c.command('Ad_Banner_Show')];

parts.screen('Victory', show=n.fade(0.3), hide=n.fade(0.2), onShow=opening, onHide=[c.command('Ad_Banner_Hide')], children=[
  w.dim(alpha=0.5),
  w.window('Window', '#Victory', width=370, height=460, children=[
    reward + w.at('top', 0, -6),
    parts.level(22) + w.at('top', 0, 2),
    w.well('Amount', [amount('Plain', w.colors.white), amount('Multiplied', w.colors.yellow)]) + w.size(260, 64)
    + w.at('top', 0, -170) + w.with([multiplying]),
    parts.adButton('Victory_Ad', '#Claim') + w.at('bottom', 0, 74) + w.pulsing(scale=1.04) + w.holding([multiplier]),
    w.button('Victory_Ok', '#Continue', 'play_arrow', width=260, height=60) + w.at('bottom', 0, 2) + n.goesBack,
  ]) + w.at('center', 0, -4) + n.popping(),
]) + w.with([{
  type: 'VictoryWindow_MBeh',
  _btn_Ok: 'Victory_Ok',
  _btn_Rewarded: 'Victory_Ad',
  _canvasGroup_x1: 'Plain',
  _canvasGroup_x2: 'Multiplied',
  _text_Coins_X1: 'Plain',
  _text_Coins_X2: 'Multiplied',
  _text_RewardMult_Format: 'x{0}',
  _text_RewardMult: 'Times',
  _director_AdSuccess: 'Amount',
}])
