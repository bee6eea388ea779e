// The helmet shop: four pages that slide under one frame. The hero shows above it.
local motion = import 'lib/motion.libsonnet';
local n = import 'lib/navigation.libsonnet';
local s = import 'lib/shapes.libsonnet';
local w = import 'lib/widgets.libsonnet';
local calls = import 'older/calls.libsonnet';
local helmets = import 'older/helmets.libsonnet';

local shopInfo = '@older/assets/Shop';
local pageColors = [w.colors.card, w.colors.blue, w.colors.purple, w.colors.orange];
// The game tints an owned helmet white.
local silhouette = '#221a4d90';

// The free helmet's cell has to be named "0".
local cellName(page, place) = if page == 0 && place == 0 then '0' else 'Helmet_%d_%d' % [page, place];
// Cells and frame are placed by anchors alone, from which the game moves the one onto the other.
local cellSpan(place, margin=0) = w.span([0.25 * place + 0.018 - margin, 0.08 - 3.5 * margin], [0.25 * place + 0.232 + margin, 0.92 + 3.5 * margin]);

local cell(page, place) = w.card(cellName(page, place), color=pageColors[page], children=[
  w.picture('Picture', s.icon('@resources/' + helmets[page][place], { angle: [12, 205, 0] })) + w.fill(5)
  + w.styled({ color: if page == 0 && place == 0 then w.colors.white else silhouette }),
]) + cellSpan(place) + w.pressable([calls.click]);

local numbers = [0, 1, 2, 3];
local pageName(page) = 'Page%d' % page;

local frame = w.frame('Selector', width=5, radius=20) + cellSpan(0, 0.012) + w.with([{
  type: 'legacy.HelmetSelectorComponent',
  shopSwipe: 'Pages',
  shopDateComponent: 'Controllers',
  buttons: ['Shop_Buy', 'Shop_Ad', 'Back', 'Page_Previous', 'Page_Next'],
  exampleRectTransform: '0',
  dontHaveCoin: 'TooFew',
  buttonBuyText: 'Shop_Buy/Label',
  buttonBuy: 'Shop_Buy',
  buttonBuyCoin: 'Shop_Buy/Coin',
}]);

local pages = w.well('Pages', [w.group(pageName(page), [cell(page, place) for place in numbers]) for page in numbers] + [frame])
              + w.across('top', 108) + w.masked
              + w.with([{ type: 'legacy.ShopSwipe', shopList: std.map(pageName, numbers), selector: 'Selector' }]);

local arrow(name, icon, delta) =
  w.iconButton(name, icon, size=52, onClick=[calls.click, calls.call('ShopWindow:legacy.CanvasButtonController', 'SwipeButtons', delta)]);
local selector(name) = calls.call('Selector:legacy.HelmetSelectorComponent', name);

local tooFew = w.plate('TooFew', [w.label('Words', 'Not enough coins', 22) + w.fill(12, 2)]) + w.size(260, 44) + w.at('top', 0, -32)
               + w.styled({ color: w.colors.red }) + w.fadeable(0) + w.with([motion.animator([
  motion.state('Empty'),
  motion.state('Shown', trigger='t_ShowMassage', next='Empty', clip=motion.clip([
    motion.key(step[0], { '.': { alpha: step[1] } })
    for step in [[0, 0], [0.1, 1], [1.2, 1], [1.5, 0]]
  ])),
], realTime=true)]);

local shuffle = w.node('Shop_Random', 190, 48) + w.pressable([calls.click, calls.call('Lamp:legacy.RandomButtonShop', 'PresButton')]) + w.holding([
  w.card('Lamp', [w.icon('Icon', 'shuffle', 26)], w.colors.white) + w.size(42) + w.at('left')
  + w.with([{ type: 'legacy.RandomButtonShop', shopInfo: shopInfo, active: w.colors.green, unActive: w.colors.grey }]),
  w.label('Words', 'Random helmet at each start', 15, align='Left') + w.fill(50, 0, 0, 0) + w.wrapped,
]);

local window = w.window('ShopWindow', 'Helmets', width=424, height=304, children=[
                 pages,
                 tooFew,
                 arrow('Page_Previous', 'chevron_left', -1) + w.at('bottomLeft', 0, 64),
                 w.button('Shop_Buy', '1000', w.coin(), onClick=[calls.click, selector('StartSelected')], height=62) + w.at('bottom', 0, 59),
                 arrow('Page_Next', 'chevron_right', 1) + w.at('bottomRight', 0, 64),
                 shuffle + w.at('bottomLeft'),
                 w.button('Shop_Ad', '+0', 'card_giftcard', w.colors.purple, [calls.click, selector('AddCoins')], 160, 50) + w.at('bottomRight')
                 + w.with([{ type: 'legacy.Button_AdCoins_MBeh', _shopInfo: shopInfo, _text: 'Label' }]),
               ]) + w.holding([w.closeButton(onClick=[calls.click, calls.hud('TimelineShopMange', calls.shop.close)])])
               // Escape presses the back button, which the roll of a purchase makes inert for a while.
               + n.catchingEscape([calls.call('Back:Button', 'Click')])
               + w.with([{ type: 'legacy.CanvasShopController' }, { type: 'legacy.CanvasButtonController' }]);

{
  backdrop: w.box('ShopBackdrop') + w.span([0, 0], [1, 0.5]) + w.fadeable(0)
            + w.styled({ gradientTop: w.faded(w.colors.ink, 0), gradientBottom: w.faded(w.colors.ink, 0.6) })
            + w.with([motion.animator([
              motion.state('Hidden', trigger='t_Hide', fade=0.25),
              motion.state('Shown', motion.still({ '.': { alpha: 1 } }), trigger='t_Show', fade=0.25),
            ], realTime=true)]),

  view: n.view('Shop', [window + w.at('bottom', 0, 10) + w.portrait(w.at('bottom', 0, 50)) + n.sliding([0, -0.5])], n.fade(0.3)),

  data: {
    type: 'legacy.ShopDateComponent',
    shopInfo: shopInfo,
    helmetsImages: [{ helmetsImage: [cellName(page, place) + '/Picture' for place in numbers] } for page in numbers],
  },
}
