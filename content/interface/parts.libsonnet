// What the game's screens share, beyond the plain widgets. Each screen is a template that refers to nothing outside
// itself: screens meet only through events, nodes and the game's state.
local e = import 'lib/events.libsonnet';
local motion = import 'lib/motion.libsonnet';
local n = import 'lib/navigation.libsonnet';
local w = import 'lib/widgets.libsonnet';
local c = import 'lib/wiring.libsonnet';

local isButton(node) = std.objectHasAll(node, 'control') && node.control.type == 'Button';
local audible(node) =
  if !std.objectHas(node, 'children') then node
  else node { children: std.map(audible, node.children) }
       + (if isButton(node) then { control+:: { onClick+: [c.sound('Ui_ButtonClick')] } } else {});

{
  local parts = self,

  // A view whose buttons all click.
  screen(name, children, show=n.fade(), hide=show, onShow=[], onHide=[])::
    n.view(name, std.map(audible, children), show, hide, onShow, onHide),
  // A window over a shade, with a button that goes back.
  dialog(name, title, children, width=400, height=460, color=w.colors.orange):: parts.screen(name, [
    w.dim(),
    w.window('Window', title, children, width, height, color) + n.popping() + w.holding([w.closeButton() + n.goesBack]),
  ]),

  // Plays an advertisement. The play sign and the colour say so on every screen.
  adButton(name, text, width=260, height=68):: w.button(name, text, 'ondemand_video', w.colors.purple, width=width, height=height),
  // A round badge for a counter.
  medal(icon, color, size=42):: w.card('Medal', [w.icon('Icon', icon, size * 0.62)], color) + w.size(size)
                                + w.styled({ cornerRadius: w.round }),

  // Rays that turn slowly behind a prize. They fill a parent 200 across.
  rays::
    local count = 10;
    local ray(i) = w.arc('Ray', w.colors.white, 0.5 / count, i * 360 / count, 100)
                   + w.styled({ gradientInner: '#fff3b0b0', gradientOuter: '#fff3b000' });
    w.group('Rays', std.makeArray(count, ray)) + w.fill(-14) + w.with([motion.playing(motion.spin(16, [0, 0, -360]), realTime=true)]),

  // A component that swells `path` for a moment, whenever `c.timeline(id)` runs.
  bump(id, path, scale=1.25):: motion.timeline([motion.animate('.', motion.play(motion.clip([
    motion.key(0, { [path]: { scale: 1 } }),
    motion.key(0.07, { [path]: { scale: scale } }, 'OutQuad'),
    motion.key(0.25, { [path]: { scale: 1 } }, 'InOutQuad'),
  ])))], realTime=true) + e.id(id),
  // A mixin: goes through the poses again and again, also while the game stands still.
  looping(seconds, poses, ease=null)::
    w.with([motion.playing(motion.cycle(seconds, [{ '.': pose } for pose in poses], ease), realTime=true)]),

  // For subscriptions: a sound asked for from inside one would be dropped.
  soundSoon(id):: c.delay(0.001, c.sound(id), realTime=true),
  // Writes a provided fraction, such as a power, as a whole number.
  setRounded(text, provider):: c.setText(text, c.get.floatText(provider, '{0:F0}')),

  // The balance, with the coins of the running level.
  coins::
    local show = c.setCoins('Value');
    w.counter('Coins', width=120) + w.with([
      parts.bump('CoinsBump', 'Coin'),
      e.player([e.its.coins([show])]),
      e.state([e.purse([show, c.timeline('CoinsBump')]) + e.changesOnly]),
    ]),
  // A mixin for a screen that pays: the balance, in its usual corner.
  withCoins:: w.holding([parts.coins + w.at('topRight', -12, -16)]),
  // "Level 3".
  level(size)::
    local number = { type: 'StringFormat_Int32_MBeh', _provider: 'LevelIndex', _offset: 1 };
    local show = c.setNumber('.', 'LevelIndex', offset=1) + { _formatProvider: '.:LocalizedTextUi' };
    w.label('Level', '#Level_N', size, format=number) + w.with([e.player([e.its.level([show]) + e.id('LevelIndex')])]),
}
