local n = import 'lib/navigation.libsonnet';
local w = import 'lib/widgets.libsonnet';

local witness(name) = w.with([{ type: 'Witness', name: name }]);
local view(name, children=[], transition=n.instant) = n.view(name, children, transition) + witness(name);

{
  Menus: w.canvas('Menus', [
    view('Main', [w.button('Open_Shop', 'Shop') + n.sends('Shop_Show')]),
    view('Coins'),
    view('Shop', [w.button('Back', 'Back') + n.goesBack, view('Offer', transition=n.fade(0.5)) + n.catchingEscape([{ target: 'OfferView', call: 'Hide' }])], n.fade(0.5)),
    view('Game'),
    view('Fade') + w.hidden,
    w.catcher('Blocker') + w.with([{ type: 'Raycaster' }]) + n.catchingEscape() + w.hidden,
  ]) + w.with([
    n.onEvent('Game_Start', [{ target: 'FadeView', call: 'Show' }]),
    n.graph('Graph', 'Empty', {
      Empty: n.node(edges={ Main_Show: 'Main' }),
      Main: n.node(['Main', 'Coins'], { Shop_Show: 'Shop', Game_Start: 'Game' }),
      Shop: n.node(['Shop', 'Coins'], back='Main'),
      Game: n.node(['Game']),
    }),
  ]),

  Pages: w.canvas('Canvas', [
    n.paged('Paged', [w.group('Page%d' % i, [w.button('Slot%d' % i, '')]) for i in [0, 1, 2]]),
  ]),

  Form: w.canvas('Canvas', [
    n.dropdown('Language', ['English', 'Русский', '中文']) + w.at('top', 0, -40),
    w.button('Beneath', 'Beneath') + w.at('top', 0, -120),
    n.inputField('Name', 'Name', limit=3) + w.at('bottom', -100, 40),
    n.inputField('Level', 'Level', digitsOnly=true) + w.at('bottom', 100, 40),
  ]),
}
