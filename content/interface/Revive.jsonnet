// After the first death of an attempt. The hero sinks in a ring that drains.
local parts = import 'interface/parts.libsonnet';
local e = import 'lib/events.libsonnet';
local n = import 'lib/navigation.libsonnet';
local w = import 'lib/widgets.libsonnet';
local c = import 'lib/wiring.libsonnet';

local portraits = import 'interface/portraits.libsonnet';
local looks = std.objectFields(import 'hero/looks.libsonnet');

// The look and the worn helmet, whichever changes.
local showPortrait = c.switch(c.get.look, {
  ['Res_Player_' + look]: c.load('Portrait', c.get.intText('Helmet', portraits.id(look, '{0}')))
  for look in looks
});

local hero = w.box('Hero', w.colors.clear) + w.size(186) + w.shifted(0, 16) + w.with([
  c.keep.color('.') + { _color: w.colors.clear },
  { type: 'ResView_MBeh', _parent: '.', id: 'Portrait' },
  e.entity(c.get.equipment('Head'), [e.its.visualLevel([showPortrait]) + e.id('Helmet')]),
  e.player([e.its.look([showPortrait])]),
]);

local countdown = w.node('Countdown', 250) + w.holding([
  w.disc('Halo', w.colors.card, 260),
  w.card('Sky', color=w.colors.blue) + w.fill(8) + w.styled({ cornerRadius: w.round, gradientTop: '#9fe0ff', gradientBottom: w.colors.panel }),
  hero,
  w.node('Depth', 186) + w.shifted(0, -4),
  w.dial('Ring', w.colors.yellow, size=250, thickness=16),
  parts.medal('favorite', w.colors.red, 62) + w.at('bottom', 0, -22) + parts.looping(0.8, [{ scale: 1 }, { scale: 1.15 }]),
]);

parts.screen('Revive', show=n.fade(0.4), hide=n.fade(0.15), children=[
  w.dim(alpha=0.72),
  countdown + w.at('center', 0, 100) + n.popping(),
  parts.adButton('Revive_Ad', '#Tap_to_Revive', 370, 72) + w.at('center', 0, -110) + w.pulsing(scale=1.04) + n.sliding([0, -0.3]),
  w.textButton('Revive_Cancel', '#No_Thanks', size=22) + w.at('center', 0, -186),
]) + w.with([{
  type: 'ReviveWindow_MBeh',
  _arvend: 'Hero',
  _arvendImage_KeepRestore: 'Hero',
  _arvendMoveTo: 'Depth',
  _arvendMoveEase: 'InOutSine',
  _fill: 'Ring/Fill',
  _button_Cancel: 'Revive_Cancel',
  _button_Ad: 'Revive_Ad',
}])
