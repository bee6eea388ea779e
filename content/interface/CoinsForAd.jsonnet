// Opens when an upgrade costs more than the player has.
local parts = import 'interface/parts.libsonnet';
local reward = import 'interface/reward.libsonnet';
local w = import 'lib/widgets.libsonnet';
local c = import 'lib/wiring.libsonnet';

parts.dialog('CoinsForAd', '#Get_More_Coins', width=400, height=370, children=[
  reward + w.at('top', 0, 14),
  w.well('Amount', [w.label('Offer', '+0', 48, w.colors.yellow) + w.fill(16, 0)]) + w.size(260, 64) + w.at('top', 0, -156),
  parts.adButton('Coins_Ad', '#Free') + w.at('bottom', 0, 2) + w.pulsing(scale=1.04),
]) + w.with([{
  type: 'CoinsForAd_MBeh',
  _btnAd: 'Coins_Ad',
  _coins_Text: 'Offer',
  _commandsSuccess: [parts.soundSoon('Gift_Coin001')],
  _commandsFail: [parts.soundSoon('Shop_NoMoney')],
}])
