// What the local advertising kit shows in place of advertisements.
local overlay = import 'kits/overlay.libsonnet';
local n = import 'lib/navigation.libsonnet';
local w = import 'lib/widgets.libsonnet';

local advertisement = overlay.saying('Advertisement', 'Реклама', '广告');
local close = [{ target: 'AdCard', call: 'Close' }];

local note(name, saying) = w.paragraph(name, size=19) + saying + w.across('bottom', 56, 100, margin=24);
local button(name, color, saying) =
  w.blankButton(name, [w.label('Label', size=24) + saying + w.snug], color, close) + w.at('bottom', 0, 26);

local card(countingNote, finishedNote, earlyExit) = w.canvas('AdCard', order=overlay.order.card, children=[
  w.dim(alpha=0.94),
  w.panel('Card', [
    w.label('Heading', size=34) + advertisement + w.across('top', 46, -26, margin=20),
    w.node('Timer', 150) + w.at('top', 0, -92) + w.holding([
      w.arc('Track', w.colors.well, thickness=14),
      w.arc('Ring', w.colors.yellow, fraction=0, rotation=90, thickness=14),
      w.label('Countdown', size=64) + w.fill(24),
      w.icon('Done', 'check', 88, w.colors.green),
    ]),
    w.group('Counting', [note('Note', countingNote), button('Ad_Skip', w.colors.grey, earlyExit)]),
    w.group('Finished', [
      note('Note', finishedNote),
      button('Ad_Close', w.colors.green, overlay.saying('Continue', 'Продолжить', '继续')),
    ]),
  ]) + w.size(380, 410),
]) + n.catchingEscape(close) + w.with([{
  type: 'AdCard',
  countdown: 'Countdown',
  ring: 'Ring',
  whileCounting: ['Counting', 'Countdown'],
  whenFinished: ['Finished', 'Done'],
}]);

{
  Rewarded: card(
    overlay.saying('Watch to the end for your reward', 'Досмотрите до конца, чтобы получить награду', '看完即可获得奖励'),
    overlay.saying('The reward is yours!', 'Награда ваша!', '奖励已到手！'),
    overlay.saying('No reward', 'Без награды', '放弃奖励'),
  ),

  Interstitial: card(
    overlay.saying('A short break', 'Небольшой перерыв', '休息一下'),
    overlay.saying('Back to the game!', 'Пора в бой!', '回到游戏！'),
    overlay.saying('Skip', 'Пропустить', '跳过'),
  ),

  // Presses pass through it.
  Banner: w.canvas('AdBanner', order=overlay.order.banner, children=[
    w.box('Strip', w.faded(w.colors.ink, 0.85)) + w.across('bottom', 28) + w.holding([
      w.paragraph('Label', size=14, color=w.colors.pale) + advertisement,
    ]),
  ]),
}
