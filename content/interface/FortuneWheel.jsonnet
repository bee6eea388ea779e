// The fortune wheel. Its amounts are the tuning's, which needs one for each wedge.
local parts = import 'interface/parts.libsonnet';
local e = import 'lib/events.libsonnet';
local motion = import 'lib/motion.libsonnet';
local w = import 'lib/widgets.libsonnet';
local c = import 'lib/wiring.libsonnet';

local radius = 158;
// The last wedge holds the greatest amount.
local colors = [w.colors.blue, w.colors.green, w.colors.purple, w.colors.orange, w.colors.blue, w.colors.green, w.colors.red, w.colors.yellow];
local step = 360 / std.length(colors);

// Wedge i is under the pointer when the board has turned by i steps.
local wedge(i, color) = w.group('Wedge', [
  w.arc('Color', color, step / 360, 90, radius) + w.turned(step / 2) + w.styled({ gradientInner: '#c4c0e0' }),
  w.label('Amount_%d' % i, '0', 28) + w.size(88, 36) + w.at('center', 0, radius - 30),
  w.coin(size=34) + w.at('center', 0, radius - 68),
]) + w.turned(-i * step) + w.with([{ type: 'FortuneWheel_Item_MBeh', _icon: 'Coin', _text: 'Amount_%d' % i }]);

local around(count, from, widget) = [w.group('Place', [widget]) + w.turned(from + i * 360 / count) for i in std.range(0, count - 1)];
local lamps(from, alphas) = w.group('Lamps', around(8, from, w.disc('Lamp', '#fff8d0', 9) + w.at('top', 0, -5)))
                            + w.fadeable() + parts.looping(1, [{ alpha: alpha } for alpha in alphas]);

local wheel = w.card('Wheel', color=w.colors.orange, children=[
  w.disc('Edge', w.colors.ink, 2 * radius + 6),
  w.node('Board', 2 * radius) + w.holding(std.mapWithIndex(wedge, colors)),
  lamps(step / 2, [1, 0.25]),
  lamps(0, [0.25, 1]),
  parts.medal('star', w.colors.panel, 64),
  w.icon('Pointer', 'play_arrow', 64, w.colors.white) + w.at('top', 0, -4) + w.pivot('center') + w.turned(-90),
]) + w.size(2 * radius + 38) + w.styled({ cornerRadius: w.round, borderWidth: 4 });

local prize = w.card('Prize', color=w.colors.panel, children=[
  w.coin(size=58) + w.at('left', 14),
  w.label('Won', '+0', 46, w.colors.yellow) + w.fill(78, 4, 16, 4),
]) + w.size(230, 88) + w.styled({ borderWidth: 4, cornerRadius: 26 }) + w.hidden;
local announce = motion.timeline(realTime=true, tracks=[
  motion.show('Prize', [[0, 2]]),
  motion.animate('Prize', motion.play(motion.clip([
    motion.key(0, { '.': { scale: 0.2 } }),
    motion.key(0.35, { '.': { scale: 1 } }, 'OutBack'),
    motion.key(1.8, { '.': { scale: 1 } }),
    motion.key(2, { '.': { scale: 0.01 } }, 'InQuad'),
  ]))),
], duration=2.1) + e.id('Announce');

parts.dialog('FortuneWheel', '#Fortune_Wheel', width=410, height=520, color=w.colors.purple, children=[
  wheel + w.at('top', 0, -18) + w.holding([prize]),
  parts.adButton('Wheel_Spin', '#Spin') + w.at('bottom', 0, 2) + w.pulsing(scale=1.04)
  + { control+:: { onClick: [c.command('FortuneWheel_Spin', { _wheel: 'Fortune' })] } },
]) + parts.withCoins + w.with([
  announce,
  e.onEnable([c.hide('Prize')]),
  {
    type: 'FortuneWheel_MBeh',
    id: 'Fortune',
    _board: 'Board',
    _buttonAd: 'Wheel_Spin',
    _winCommands: [c.setNumber('Won', 'Fortune', '+{0}'), c.timeline('Announce'), c.timeline('CoinsBump'), c.haptic('Success')],
  },
])
