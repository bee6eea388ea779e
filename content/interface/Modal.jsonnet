// A message with one button. Whoever shows it says what both are for.
local parts = import 'interface/parts.libsonnet';
local n = import 'lib/navigation.libsonnet';
local w = import 'lib/widgets.libsonnet';

parts.screen('Modal', [
  w.dim(),
  w.panel('Window', [
    parts.medal('priority_high', w.colors.red, 68) + w.at('top', 0, 30),
    w.label('Message', '', 26) + w.wrapped + w.fill(24, 46, 24, 92),
    w.button('Modal_Ok', '#Ok', width=180, height=60) + w.at('bottom', 0, 22),
  ]) + w.size(350, 220) + n.popping(),
]) + w.with([{ type: 'UiModal_MBeh', _text: 'Message', _buttons: ['Modal_Ok'] }])
