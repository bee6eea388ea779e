// The arrows that change the hero's look. The minotaur can be looked at before he is open, but not played.
local e = import 'lib/events.libsonnet';
local w = import 'lib/widgets.libsonnet';
local c = import 'lib/wiring.libsonnet';

local arrow(name, icon, side, next) = w.iconButton(name, icon, onClick=[c.cycleLook(next)], size=46) + w.at(side);

local levelsNeeded = { type: 'StringFormat_Int32_MBeh', _provider: c.get.minotaurLevelI };
local lock = w.card('LookLock', color=w.colors.red, children=[
  w.icon('Padlock', 'lock', 38) + w.at('left', 14),
  w.label('Condition', '#Finish_N_Levels', 20, format=levelsNeeded) + w.fill(58, 5, 14, 5),
]) + w.size(360, 60) + w.hidden;

// The objects `starters` are hidden while the look is locked, and a notice stands at `noticePlace`.
function(starters, noticePlace)
  local locked(value) = [c.activate('LookLock', value), c.activate(starters, !value)];
  local check = c.switch(c.get.look, { Res_Player_Minotaur: c.ifMinotaurOpen(locked(false), locked(true)) }, default=locked(false));
  w.group('Looks', [
    w.node('Arrows', 276, 60) + w.holding([
      arrow('Look_Previous', 'chevron_left', 'left', false),
      arrow('Look_Next', 'chevron_right', 'right', true),
    ]),
    lock + noticePlace,
  ]) + w.with([e.player([e.its.look([check])])])
