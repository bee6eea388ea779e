// The helmet shop. It leaves the upper half of the picture to the hero, who tries the helmets on in a close-up.
local parts = import 'interface/parts.libsonnet';
local e = import 'lib/events.libsonnet';
local n = import 'lib/navigation.libsonnet';
local w = import 'lib/widgets.libsonnet';
local c = import 'lib/wiring.libsonnet';

local slotsPerPage = 8;
local closeUp = 15;  // a camera priority above the menu's

// Its own sound is the slot's, and a locked one stays silent.
local slot(i) = w.card('Helmet_%d' % i, [
  w.picture('Picture') + w.fill(5),
  w.frame('Selected', width=5) + w.fill(-2) + w.hidden + w.holding([
    w.icon('Check', 'check', 26, w.colors.green) + w.at('bottomRight', -1, 1),
  ]),
]) + w.with([
  { type: 'Button' },
  { type: 'Shop_Item_MBeh', _button: '.', _icon: 'Picture', _selected: 'Selected', _locked: '#14104080' },
]);
local page = w.grid('Page', std.makeArray(slotsPerPage, slot), [88, 88], spacing=8, columns=4);

local showPrice = c.setNumber('Label', c.get.helmetPrice);
// Built as the upgrade cards' buttons are: the green greys while the coins fall short, so that a tap that only sounds a
// refusal comes as no surprise.
local buy =
  local short = w.buttonShape('Short', [], w.colors.grey, 190, 64) + w.hidden;
  local showShort(value) = c.activate('Short', value);
  local showAffordable = c.compare(c.get.coins, 'LT', c.get.helmetPrice, showShort(true), showShort(false));
  w.blankButton('Shop_Buy', [], width=190) + w.holding([
    short,
    w.row('Terms', [w.coin(), w.label('Label', '0', 25) + w.snug], spacing=8) + w.fill(15, 3, 15, 9),
  ]) + w.with([e.state([e.helmets([showPrice, showAffordable])]), e.player([e.its.coins([showAffordable])])]);
local offer = w.group('Offer', [
  w.label('Explanation', '#Shop_Unlock_Random', 20) + w.wrapped + w.across('top', 62, -4) + w.portrait(w.across('top', 30)),
  w.column('Buttons', portraitAxis='Horizontal', align='bottom', children=[
    buy,
    parts.adButton('Shop_Ad', '#Free', 190, 64),
  ]),
]);
local complete = w.group('Complete', [
  w.icon('Medal', 'verified', 56, w.colors.yellow) + w.at('center', 0, 36) + w.portrait(w.at('center', 0, 22)),
  w.label('Words', '#Shop_All_Unlocked', 20) + w.wrapped + w.across('center', 60, -30) + w.portrait(w.across('center', 30, -26)),
]) + w.hidden;

local random = w.node('Shop_Random', 96, 100) + w.pressable() + w.holding([
  w.card('Lamp', [w.icon('Icon', 'casino', 36)], w.colors.white) + w.size(58) + w.at('top'),
  w.label('Name', '#Shop_Random_Helmet', 14) + w.wrapped + w.across('bottom', 40),
]) + w.with([
  { type: 'Ui_Toggle_RandomHelmet_MBeh', _button: '.', _icon: 'Lamp', _colorOn: w.colors.green, _colorOff: w.colors.grey },
]);

local counter = w.panel('Counter', [
  w.well('Shelf', [n.paged('Helmets', [page]) + w.fill(8, 4, 8, 6)])
  + w.size(404, 248) + w.at('left', 12) + w.portrait(w.at('top', 0, -14)),
  w.group('Till', [
    offer,
    complete,
    w.catcher('TillBlocker') + w.styled({ raycastTarget: false }),
  ]) + w.size(200, 224) + w.at('right', -18) + w.portrait(w.size(404, 102) + w.at('bottom', 0, 16)),
  random + w.at('topRight', -2, 108),
]) + w.size(652, 272) + w.at('bottom', 0, 30) + w.portrait(w.size(432, 390) + w.at('bottom', 0, 36));

parts.screen('Shop', show=n.fade(0.3), hide=n.fade(0.2), onShow=[c.priorityById('Shop', closeUp)], onHide=[c.priorityById('Shop', 0)], children=[
  w.group('Header', [
    w.iconButton('Back', 'arrow_back', size=50) + n.goesBack + w.at('topLeft', 12, -10),
    w.label('Title', '#Shop', 32, align='Left') + w.size(200, 50) + w.at('topLeft', 74, -9),
    parts.coins + w.at('topRight', -12, -16),
  ]) + n.sliding([0, 0.3]),
  counter + n.sliding([0, -0.5]),
]) + w.with([{
  type: 'Shop_MBeh',
  _pagedScroll: 'Helmets',
  _page0: 'Page',
  _buttonBuy: 'Shop_Buy',
  _buttonAd: 'Shop_Ad',
  _buyInputBlocker: 'TillBlocker',
  _allUnlocked: 'Complete',
  _allUnlocked_Not: 'Offer',
}])
