// The missions that are not claimed yet, four to a page.
local parts = import 'interface/parts.libsonnet';
local n = import 'lib/navigation.libsonnet';
local w = import 'lib/widgets.libsonnet';
local c = import 'lib/wiring.libsonnet';

local rowsPerPage = 4;
local rowHeight = 96;

local reward(name) = w.row(name, [w.coin(size=28), w.label(name + 'Amount', '0', 22, w.colors.yellow) + w.snug], spacing=4)
                     + w.size(104, 32);
// The claim is paid in the next pass, so the list is refreshed a moment later.
local claim = w.button('Mission_Claim', '#Claim', width=108, height=46, onClick=[
  c.command('Achieve_Claim', { _achieveItem: 'Mission' }),
  c.sound('Achieve_Claim'),
  c.hide('.'),
  c.timeline('CoinsBump'),
  c.delay(0.3, c.command('AchieveWindow_Refresh', { _getInParent: '.' }), realTime=true),
]) + w.pulsing(scale=1.05);

local row = w.card('Mission', [
  w.label('Task', '#Missions', 18, align='Left', format={ type: 'StringFormat_AchieveEnt_MBeh', UiAchieveItemMBeh: 'Mission' })
  + w.wrapped + w.fill(14, 7, 122, 34),
  w.bar('Progress', w.colors.yellow, width=208, height=18) + w.at('bottomLeft', 14, 13),
  reward('Promised') + w.at('right', -10),
  w.group('Ready', [w.frame('Mark'), reward('Earned') + w.at('topRight', -12, -7), claim + w.at('bottomRight', -10, 10)]),
]) + w.size(358, rowHeight) + w.hidden + w.with([{
  type: 'Ui_Achieve_Item_MBeh',
  _progress: 'Progress/Fill',
  _texts_Desc: ['Task'],
  _texts_Coins: ['PromisedAmount', 'EarnedAmount'],
  _readyCommands: [c.show(['Ready', 'Mission_Claim']), c.hide('Promised')],
  _unreadyCommands: [c.hide('Ready'), c.show('Promised')],
}]);

local page = w.group('Page', [
  // Under the first row, so it shows once there is none.
  w.label('AllDone', '#Missions_All_Done', 24, w.colors.yellow) + w.across('top', rowHeight - 20, -10, margin=24),
  w.column('Rows', std.repeat([row], rowsPerPage), spacing=8, align='top'),
]);

parts.dialog('Missions', '#Missions', [n.paged('List', [page])], 410, 520) + parts.withCoins
+ w.with([{ type: 'Ui_Achieve_Window_MBeh', _page0: 'Page', _pagedScroll: 'List' }])
