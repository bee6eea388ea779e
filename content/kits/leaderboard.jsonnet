// The overlay of the local game services: the five best scores of this device.
local overlay = import 'kits/overlay.libsonnet';
local n = import 'lib/navigation.libsonnet';
local w = import 'lib/widgets.libsonnet';

local close = [{ target: 'ScoreBoard', call: 'Close' }];
local medals = [w.colors.yellow, '#d5dcf0', '#e0894a', w.colors.card, w.colors.card];

local place(i) = w.well('Place%d' % (i + 1), [
  w.card('Medal', [w.label('Rank', '%d' % (i + 1), 22) + w.fill(4)], medals[i])
  + w.styled({ cornerRadius: w.round }) + w.size(44) + w.at('left', 10),
  w.label('Score', size=28, align='Right') + w.fill(70, 4, 20, 4),
]) + w.size(320, 60);

w.canvas('ScoreBoard', order=overlay.order.leaderboard, children=[
  w.dim() + w.pressable(close) + { control+:: { pressedScale: 1 } },
  w.panel('Board', [
    w.column('Places', std.makeArray(std.length(medals), place), spacing=8) + w.fill(20, 42, 20, 20),
    w.ribbon('Title', '', width=250) + w.at('top', 0, 30) + w.holding([
      w.label('Heading', size=28) + w.fill(16, 6) + overlay.saying('Best Score', 'Рекорды', '最高分'),
    ]),
    w.closeButton('Leaderboard_Close', close),
  ]) + w.size(364, 402),
]) + n.catchingEscape(close) + w.with([
  { type: 'ScoreBoard', places: ['Place%d/Score' % rank for rank in std.range(1, std.length(medals))] },
])
