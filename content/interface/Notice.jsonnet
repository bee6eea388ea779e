// What the player must know of, such as progress that is not being saved: a card at the top, above both games'
// screens and the kits' overlays, made by code at the first alert. The game goes on beneath it, and it takes presses
// only on itself. Code writes its texts, in the player's language; the line below them is the one on standard error.
local n = import 'lib/navigation.libsonnet';
local w = import 'lib/widgets.libsonnet';

local dismiss = [{ target: 'Notices', call: 'Dismiss' }];

// The card's own margins keep clear of the close button on the right and of the mark on the left.
w.canvas('Notices', order=33000, children=[
  w.panel('Notice', [
    w.card('Mark', [w.icon('Icon', 'priority_high', 26)], w.colors.red) + w.size(40) + w.at('topLeft', 16, -14),
    w.label('Notice_Title', size=22, align='Left') + w.fill(68, 19, 70, 141),
    w.paragraph('Notice_Words', size=17, align='Left') + w.fill(20, 64, 20, 42),
    w.paragraph('Notice_Line', size=12, color=w.colors.pale, align='Left') + w.fill(20, 150, 20, 8),
    w.closeButton('Notice_Close', dismiss) + w.at('topRight', -10, -10),
  ]) + w.size(430, 190) + w.at('top', 0, -12),
]) + n.catchingEscape(dismiss) + w.with([
  { type: 'NoticeCard', title: 'Notice/Notice_Title', words: 'Notice/Notice_Words', line: 'Notice/Notice_Line' },
])
