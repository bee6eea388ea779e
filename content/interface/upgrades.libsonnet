// The main menu's three upgrade cards, and the hint that brings them in after the first level.
local equipment = import 'hero/equipment.libsonnet';
local parts = import 'interface/parts.libsonnet';
local e = import 'lib/events.libsonnet';
local w = import 'lib/widgets.libsonnet';
local c = import 'lib/wiring.libsonnet';

local groups = ['Arm', 'Shoulder', 'Leg'];
local pictureSizes = { Arm: 66, Shoulder: 86, Leg: 62 };

// The piece as the hero wears it; while he has none, the first that he can buy.
local picture(group) =
  local rows = equipment.tiers(group);
  local name(look) = 'Look%d' % std.max(look, 1);
  local looks = std.range(1, std.length(rows) - 1);
  local show(look) = [c.hide(std.map(name, looks)), c.show(name(look))];
  local cases = { ['%d' % look]: show(look) for look in [0] + looks };
  w.group('Picture', [w.picture(name(look), rows[look]._icon, pictureSizes[group]) for look in looks]) + w.with([
    e.entity(c.get.equipment(group), [
      e.its.visualLevel([c.switch(c.get.intText('WornLook'), cases, default=show(std.length(looks)))]) + e.id('WornLook'),
    ]),
  ]);

// One button with two faces: green for coins, purple for an advertisement. The green one greys while the coins fall
// short, so that a tap that offers coins for an advertisement instead comes as no surprise.
local buy(group) =
  local face(name, color, content, under=[]) = w.buttonShape(name, [], color, 122, 44, 14)
                                               + w.holding(under + [w.row('Terms', content, spacing=4) + w.fill(6, 3, 6, 7)]);
  local short = w.buttonShape('Short', [], w.colors.grey, 122, 44, 14) + w.hidden;
  local showShort(value) = c.activate('Short', value);
  w.node('Buy_' + group, 122, 44) + w.pressable() + w.fadeable() + w.holding([
    face('ForCoins', w.colors.green, [w.coin(size=26), w.label('Price_' + group, '0', 21) + w.snug], [short]),
    face('ForAd', w.colors.purple, [w.icon('Icon', 'ondemand_video', 22), w.label('Label', '#Free', 17) + w.snug]),
  ]) + w.with([
    { type: 'Button_EquipBuy_MBeh', _button: '.', _equipItem: group + 'Card' },
    // A purchase, a reward and a level won all change the coins, and with them any price that changes.
    e.player([e.its.coins([c.compare(c.get.coins, 'LT', c.get.equipmentPrice(group), showShort(true), showShort(false))])]),
  ]);

local card(group) = w.card(group + 'Card', color=w.colors.panel, children=[
  w.well('Display', [picture(group) + w.fill(0, -8, 0, 12)]) + w.across('top', 66, -8, margin=8),
  w.group('OnOffer', [
    w.label('Level_' + group, '', 15) + w.across('top', 20, -54, margin=10),
    w.slider('Progress', w.colors.yellow, width=118, height=11) + w.at('top', 0, -78),
    w.label('Gain', '', 16, w.colors.yellow) + w.across('top', 22, -90, margin=8),
    buy(group) + w.at('bottom', 0, 7),
  ]),
  w.label('SoldOut', '#Equip_Max', 24, w.colors.yellow) + w.across('bottom', 84, margin=10),
]) + w.size(136, 164) + w.styled({ raycastTarget: true }) + w.with([parts.bump(group + 'Bump', 'Display/Picture', 1.35), {
  type: 'Ui_EquipItem_MBeh',
  _equipGroup: group,
  _active: 'OnOffer',
  _soldOut: 'SoldOut',
  _btnActive: 'Buy_' + group,
  _btnActiveCanvasGroup: 'Buy_' + group,
  _free: ['ForAd'],
  _nonFree: ['ForCoins'],
  _levelTexts: ['Level_' + group],
  _buffs: ['Gain'],
  _prices: ['Price_' + group],
  _progress: ['Progress'],
}]);

local hint = w.group('UpgradeHint', [
  w.card('Bubble', [w.label('Words', '#Equip_Upgrade', 19) + w.wrapped + w.fill(14, 5)], w.colors.orange)
  + w.size(360, 60) + w.at('top', 0, 80),
  w.icon('Finger', 'touch_app', 50) + w.at('bottomLeft', 94, -5) + parts.looping(0.9, [{ scale: 1.1 }, { scale: 0.85 }]),
]) + w.hidden;

// One purchase can change the offers of all three.
local refresh = [c.command('UiEquipItem_Refresh', { _uiEquipItem: group + 'Card' }) for group in groups];

// The hint stands where the object `displaced` does.
function(displaced)
  local showHint(value) = [c.activate('UpgradeHint', value), c.activate(displaced, !value)];
  local bought = e.purchase(true, refresh + showHint(false) + [
    c.command('Tut_Equip_Finish'),
    c.switchEquipGroup('Bought', { [group]: c.timeline(group + 'Bump') for group in groups }),
    parts.soundSoon('Player_Equip_Upgrade'),
    c.haptic('Success'),
  ]) + e.id('Bought');

  w.node('Upgrades', 430, 164) + w.holding([w.row('Cards', std.map(card, groups), spacing=8), hint]) + w.with([
    e.onEnable(showHint(false)),
    { type: 'Ui_Equip', _itemsParent: 'Cards', _tutCommands: [c.show('Cards')] + showHint(true) },
    e.commands([bought, e.purchase(false, refresh + [parts.soundSoon('Shop_NoMoney')])]),
    e.state([e.language(refresh) + e.changesOnly]),
  ])
