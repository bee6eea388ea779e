// The look of the interface: its palette and its widgets. docs/interface.md shows how they combine.
// A function gives an interface object, centred in its parent; mixins added with + place and extend it.
// Lengths are canvas units, y up.

local colors = {
  ink: '#221a4d',  // outlines and borders
  white: '#ffffff',
  pale: '#cfdcff',  // text of the second rank
  panel: '#5566e8',
  card: '#7f92ff',
  well: '#30338f',
  green: '#5fd935',  // go on, buy, accept
  yellow: '#ffc928',  // coins and rewards
  orange: '#ff8f2b',
  red: '#ff5160',  // close, refuse, danger
  blue: '#36b7ff',  // navigation
  purple: '#bb66ff',  // advertisements
  grey: '#a3abcc',
  clear: '#00000000',
};

local nearest(value) = std.floor(value + 0.5);
local channels(color) = [std.parseHex(color[i:i + 2]) for i in [1, 3, 5]];
local hex(values) = '#' + std.join('', ['%02x' % nearest(value) for value in values]);
local mix(from, to, t) = hex([channels(from)[i] * (1 - t) + channels(to)[i] * t for i in [0, 1, 2]]);
local faded(color, alpha) = hex(channels(color) + [alpha * 255]);

local anchors = {
  topLeft: [0, 1],
  top: [0.5, 1],
  topRight: [1, 1],
  left: [0, 0.5],
  center: [0.5, 0.5],
  right: [1, 0.5],
  bottomLeft: [0, 0],
  bottom: [0.5, 0],
  bottomRight: [1, 0],
};
local point(anchor) = if std.isString(anchor) then anchors[anchor] else anchor;

// These are mere lines in the font, too faint beside the type.
local thinIcons = ['close', 'check', 'add', 'arrow_back', 'arrow_forward', 'chevron_left', 'chevron_right', 'expand_more', 'refresh', 'replay'];

local round = 1000;  // a corner radius that makes a pill or a disc
local edge = { borderWidth: 3, borderColor: colors.ink };
local lift = { shadowColor: faded(colors.ink, 0.4), shadowOffset: [0, -5], shadowSoftness: 12 };
local outline(size) = {
  local width = std.clamp(size * 0.085, 1.5, 5),
  type: 'SmoothOutline',
  effectColor: colors.ink,
  effectDistance: [width, -width],
  drop: nearest(width * 0.7),
};

{
  local w = self,

  colors: colors,
  mix:: mix,
  faded:: faded,
  round: round,

  // ---- Placing ----

  // Pins the same point of the object to a point of its parent: a name of `anchors`, or two fractions.
  at(anchor, x=0, y=0):: {
    rect+:: { anchorMin: point(anchor), anchorMax: point(anchor), pivot: point(anchor), anchoredPosition: [x, y] },
  },
  // After `at`: the point of the object that is pinned, and about which it turns and scales.
  pivot(anchor):: { rect+:: { pivot: point(anchor) } },
  size(width, height=width):: { rect+:: { sizeDelta: [width, height] } },
  // Fills the parent but for these margins.
  fill(left=0, top=left, right=left, bottom=top):: w.span([0, 0], [1, 1]) + {
    rect+:: { anchoredPosition: [(left - right) / 2, (bottom - top) / 2], sizeDelta: [-left - right, -top - bottom] },
  },
  // Covers the parent from one pair of fractions to another.
  span(from, to):: {
    rect+:: { anchorMin: from, anchorMax: to, pivot: [0.5, 0.5], anchoredPosition: [0, 0], sizeDelta: [0, 0] },
  },
  // A strip of the parent's width, at its 'top', 'center' or 'bottom'.
  across(anchor, height, y=0, margin=0):: w.at(anchor, 0, y) + w.size(-2 * margin, height) + {
    rect+:: { anchorMin: [0, point(anchor)[1]], anchorMax: [1, point(anchor)[1]] },
  },
  zoom(factor):: { rect+:: { zoom: factor } },
  // Any of the mixins above, for tall screens only.
  portrait(placing):: { rect+:: { portrait+: ({ rect:: {} } + placing).rect } },
  // These two set the object's own transform, which tweens and clips animate.
  shifted(x, y):: { position: [x, y, 0] },
  turned(degrees):: { rotation: [0, 0, degrees] },

  // ---- Extending ----

  with(components):: { components+: components },
  holding(children):: { children+: children },
  hidden:: { active: false },
  // Changes fields of the object's Image, Text or CircleArc.
  styled(fields):: { graphic+:: fields },
  fadeable(alpha=1):: w.with([{ type: 'CanvasGroup', alpha: alpha }]),
  masked:: w.with([{ type: 'Mask' }]),
  // Makes any object a button.
  pressable(onClick=[]):: { control:: { type: 'Button', onClick: onClick }, components+: [self.control] },
  // These two are for buttons. Without `enabled`, the pulse waits for a command to start it.
  pulsing(enabled=true, scale=1.07, angle=0):: {
    control+:: { normalLoop: { enabled: enabled, scale: scale, angle: angle } },
  },
  disabled:: { control+:: { interactable: false } },
  // In a row or column: takes a share of the spare room.
  flexible(width=1, height=0):: { layout+:: { flexibleWidth: width, flexibleHeight: height } },
  // For a label in a row: as wide as its text.
  snug:: { layout+:: { fitText: true } },
  // In a row, column or grid: keeps to its own anchors.
  loose:: { layout+:: { ignoreLayout: true } },

  // ---- Containers ----

  // An empty rectangle that fills its parent until it is given a size.
  group(name, children=[]):: w.node(name) + w.fill() + w.holding(children),
  // An empty rectangle of a fixed size.
  node(name, width=100, height=width):: {
    name: name,
    rect:: { sizeDelta: [width, height] },
    graphic:: {},
    layout:: {},
    components: [{ type: 'RectTransform' } + self.rect]
                + (if self.graphic == {} then [] else [self.graphic])
                + (if self.layout == {} then [] else [{ type: 'LayoutElement' } + self.layout]),
    children: [],
  },
  canvas(name, children=[], order=0):: w.group(name, children) + w.with([{ type: 'Canvas', sortingOrder: order }]),
  local line(axis, name, children, spacing, align, portraitAxis) = w.group(name, children) + w.with([{
    type: 'LinearLayout',
    axis: axis,
    portraitAxis: if portraitAxis == null then axis else portraitAxis,
    spacing: spacing,
    alignment: point(align),
  }]),
  row(name, children, spacing=12, align='center', portraitAxis=null)::
    line('Horizontal', name, children, spacing, align, portraitAxis),
  column(name, children, spacing=12, align='center', portraitAxis=null)::
    line('Vertical', name, children, spacing, align, portraitAxis),
  grid(name, children, cell, spacing=10, columns=0, align='center'):: w.group(name, children) + w.with([
    { type: 'GridLayout', cellSize: cell, spacing: [spacing, spacing], columns: columns, alignment: point(align) },
  ]),

  // ---- Shapes. Only `panel`, `window`, `dim` and `catcher` keep presses from what lies beneath. ----

  box(name, color=colors.white, radius=0)::
    w.node(name) + w.styled({ type: 'Image', color: color, cornerRadius: radius, raycastTarget: false }),
  disc(name, color, size):: w.box(name, color, round) + w.size(size),
  // Only the border, as a mark around a chosen thing.
  frame(name, color=colors.yellow, radius=16, width=4):: w.box(name, radius=radius) + w.fill() + w.styled({
    gradientTop: colors.clear,
    gradientBottom: colors.clear,
    borderWidth: width,
    borderColor: color,
  }),
  glow(name, color, size):: w.disc(name, color, size * 0.6) + w.styled({ softness: size * 0.4 }),
  // A bordered shape, lit from above.
  local solid(name, color, radius) = w.box(name, radius=radius) + w.styled(edge {
    gradientTop: mix(color, colors.white, 0.14),
    gradientBottom: mix(color, colors.ink, 0.1),
  }),
  panel(name, children=[], color=colors.panel)::
    solid(name, color, 26) + w.styled(lift { borderWidth: 4, raycastTarget: true }) + w.holding(children),
  card(name, children=[], color=colors.card):: solid(name, color, 16) + w.holding(children),
  // A recess in a panel.
  well(name, children=[]):: w.box(name, faded(colors.well, 0.75), 16) + w.holding(children),
  // A dark pill that keeps figures legible over the scene.
  plate(name, children=[]):: w.box(name, faded(colors.ink, 0.6), round) + w.holding(children)
                             + w.styled({ borderWidth: 2, borderColor: faded(colors.pale, 0.3) }),
  dim(name='Dim', alpha=0.62):: w.box(name, faded(colors.ink, alpha)) + w.fill() + w.styled({ raycastTarget: true }),
  // Invisible, and takes every press on its parent.
  catcher(name):: w.dim(name, 0),
  ribbon(name, text, color=colors.orange, width=280)::
    solid(name, color, 18) + w.size(width, 58) + w.styled(lift { borderWidth: 4 })
    + w.holding([w.label('Label', text, 30) + w.fill(16, 6)]),
  // A panel under a ribbon that stands 30 above it. Its children lie in "Body", clear of ribbon and border.
  // 410 x 520 is the most that fits both orientations.
  window(name, title, children=[], width=400, height=460, color=colors.orange):: w.panel(name, [
    w.group('Body', children) + w.fill(20, 42, 20, 20),
    w.ribbon('Title', title, color, std.min(width - 110, 300)) + w.at('top', 0, 30),
  ]) + w.size(width, height),
  // Angles run clockwise from the left.
  arc(name, color, fraction=1, rotation=0, thickness=20, padding=0):: w.node(name) + w.fill() + w.styled({
    type: 'CircleArc',
    color: color,
    Arc: fraction,
    ArcRotation: rotation,
    Thickness: thickness,
    Padding: padding,
  }),

  // ---- Text and icons. A text that begins with # is a key, shown in the current language. ----

  // `format` is the hook that fills a key's placeholder.
  local text(name, content, fontSize, color, align, format) = w.node(name, 300, std.ceil(fontSize * 1.3))
                                                              + w.styled({ type: 'Text', text: content, fontSize: fontSize, color: color, align: align })
                                                              + w.with(if std.startsWith(content, '#') then [
                                                                { type: 'LocalizedTextUi', _keyStr: content, _text: '.', [if format != null then '_stringFormat']: format },
                                                              ] else []),
  // One outlined line, which shrinks when it is too long.
  label(name, content='', size=24, color=colors.white, align='Center', format=null)::
    text(name, content, size, color, align, format) + w.with([outline(size)]),
  // Running text without an outline, for panels.
  paragraph(name, content='', size=18, color=colors.white, align='Center', format=null)::
    text(name, content, size, color, align, format) + w.fill() + w.styled({ wrap: true, lineSpacing: 1.35 }),
  // For a label that may take several lines.
  wrapped:: w.styled({ wrap: true }),

  // `icon` is a name of the Material icon font.
  iconSprite(icon):: { type: 'IconSprite', icon: icon, [if std.member(thinIcons, icon) then 'weight']: 0.04 },
  // `sprite` may stay null for code to set, but the picture is a plain square until then.
  picture(name, sprite=null, size=100):: w.box(name) + w.size(size) + w.styled({ [if sprite != null then 'sprite']: sprite }),
  flatIcon(name, icon, size=32, color=colors.white)::
    w.picture(name, w.iconSprite(icon), size) + w.styled({ color: color }),
  icon(name, icon, size=32, color=colors.white):: w.flatIcon(name, icon, size, color) + w.with([outline(size * 0.75)]),
  coin(name='Coin', size=32):: solid(name, colors.yellow, round) + w.size(size)
                               + w.styled({ borderWidth: std.clamp(size / 14, 2, 4) })
                               + w.holding([
                                 w.disc('Stamp', '#f09a12', 2 * nearest(size * 0.31) + size % 2),
                                 w.flatIcon('Star', 'star', size * 0.52, '#fff3b0'),
                               ]),
  // A figure on a plate, with a coin or another badge on its left end. The figure is "Value".
  counter(name, value='0', badge=w.coin(size=42), width=132):: w.plate(name, [
    w.label('Value', value, 22) + w.fill(42, 2, 12, 2),
    badge + w.at('left', -4),
  ]) + w.size(width, 36),
  // A dot on a button's corner, for news behind it.
  badge(name='Badge', content='!', color=colors.red):: solid(name, color, round) + w.size(26) + w.at('topRight', 7, 7)
                                                       + w.styled({ borderWidth: 2 }) + w.holding([w.label('Mark', content, 15) + w.fill(3)]),

  // ---- Controls ----

  local depthOf(height) = if height >= 52 then 6 else 4,
  // The look of a raised button, which takes no presses. `content` lies in a row on its "Face".
  buttonShape(name, content, color=colors.green, width=220, height=64, radius=18)::
    local depth = depthOf(height);
    w.box(name, mix(color, colors.ink, 0.42), radius) + w.size(width, height)
    + w.styled(edge + lift { shadowOffset: [0, -3], shadowSoftness: 8 })
    + w.holding([
      solid('Face', color, radius - 3) + w.styled({ borderWidth: 0 }) + w.fill(3, 3, 3, 3 + depth) + w.holding([
        w.box('Gloss', radius=radius - 6) + w.span([0, 0.5], [1, 1]) + w.size(-8, -6)
        + w.styled({ gradientTop: '#ffffff59', gradientBottom: '#ffffff0d' }),
        w.row('Content', content, spacing=8) + w.fill(if width > height then 12 else 0, 0),
      ]),
    ]),
  // A raised button, whose face sinks when pressed.
  blankButton(name, content, color=colors.green, onClick=[], width=220, height=64, radius=18)::
    w.buttonShape(name, content, color, width, height, radius)
    + w.pressable(onClick) + { control+:: { face: 'Face', pressDepth: depthOf(height) - 2 } },
  // The text is "Label". `icon` is an icon's name or any widget, such as a coin.
  button(name, content, icon=null, color=colors.green, onClick=[], width=220, height=64):: w.blankButton(
    name,
    (if icon == null then [] else if std.isString(icon) then [w.icon('Icon', icon, nearest(height / 2))] else [icon])
    + [w.label('Label', content, nearest(height * 0.39)) + w.snug],
    color,
    onClick,
    width,
    height,
  ),
  iconButton(name, icon, color=colors.blue, onClick=[], size=60)::
    w.blankButton(name, [w.icon('Icon', icon, nearest(size * 0.56))], color, onClick, size, size, size * 0.28),
  // For the top right corner of a window.
  closeButton(name='Back', onClick=[]):: w.iconButton(name, 'close', colors.red, onClick, 50) + w.at('topRight', 10, 18),
  // Plain words to press, for the choice that should not stand out.
  textButton(name, content, onClick=[], size=20, color=colors.pale)::
    w.label(name, content, size, color) + w.size(200, 44) + w.pressable(onClick),
  // A check box, with its words on the right.
  toggle(name, content='', isOn=false, width=240):: w.node(name, width, 44) + {
    control:: { type: 'Toggle', isOn: isOn, checkmark: 'Check', pressedScale: 0.98 },
    components+: [self.control],
  } + w.holding([
    solid('Box', colors.white, 11) + w.size(40) + w.at('left')
    + w.holding([w.icon('Check', 'check', 42, colors.green) + w.at('center', 3, 3)]),
    w.label('Label', content, 22, align='Left') + w.fill(54, 0, 0, 0),
  ]),
  // A track with the image "Fill", whose fill amount shows the value.
  bar(name, color=colors.green, value=1, width=240, height=24)::
    local rim = if height >= 16 then 3 else 2;
    w.box(name, colors.well, round) + w.size(width, height) + w.styled(edge { borderWidth: rim }) + w.holding([
      solid('Fill', color, round) + w.fill(rim)
      + w.styled({ borderWidth: 0, gradientTop: mix(color, colors.white, 0.4), fillAmount: value }),
    ]),
  // A bar for code that wants a Slider.
  slider(name, color=colors.green, value=0, width=240, height=24)::
    w.bar(name, color, value, width, height) + w.with([{ type: 'Slider', value: value, fill: 'Fill' }]),
  // A ring with the image "Fill", which fills clockwise from the top.
  dial(name, color=colors.yellow, value=1, size=120, thickness=14):: w.frame(name, colors.ink, round, thickness + 6)
                                                                     + w.at('center') + w.size(size) + w.holding([
    w.frame('Fill', color, round, thickness) + w.fill(3) + w.styled({ fillMethod: 'Radial', fillAmount: value }),
  ]),
}
