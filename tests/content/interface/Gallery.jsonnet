// Every widget and the three languages, laid out for both orientations.
local w = import 'lib/widgets.libsonnet';
local c = w.colors;

local crate = { type: 'ModelSprite', model: '@interface/Crate' };

local gauge = w.node('Gauge', 220) + w.holding([
  w.arc('Rim', c.ink, 0.5, thickness=40) + w.styled({ roundEnds: true }),
  w.arc('Miss', c.red, 0.5, thickness=32, padding=4) + w.styled({ roundEnds: true, gradientInner: '#cccccc' }),
  w.arc('Regular', c.yellow, 0.25, 45, 32, 4) + w.styled({ gradientInner: '#cccccc' }),
  w.arc('Perfect', c.green, 0.08, 76, 32, 4) + w.styled({ gradientInner: '#cccccc' }),
  w.box('Needle', radius=w.round) + w.size(14, 104) + w.pivot([0.5, 0.05]) + w.turned(-28)
  + w.styled({ borderWidth: 3, borderColor: c.ink }),
]);

local window = w.window('Window', 'Missions', width=400, height=430, children=[
  w.column('Rows', [
    w.well('Languages', [w.column('Texts', [
      w.paragraph(name, text, 16, align='Left') + w.flexible(1, 1) + w.styled({ font: '@fonts/Rounded' })
      for name in ['English', 'Russian', 'Chinese']
      for text in [{
        English: 'Upgrade your equipment to become stronger than any boss.',
        Russian: 'Улучшайте снаряжение, чтобы стать сильнее любого босса.',
        Chinese: '升级你的装备，变得比任何首领都更强大。瞄准绿色的中心，然后点击屏幕！',
      }[name]]
    ], spacing=4) + w.fill(14, 8)]) + w.size(360, 164),
    w.row('Cards', [
      w.card('Chosen', [w.icon('Icon', 'shield', 48, c.yellow), w.frame('Mark')]) + w.size(76) + w.pressable(),
      w.card('Model', [w.picture('Icon', crate, 70), w.flatIcon('Lock', 'lock', 22, c.ink) + w.at('bottomRight', -3, 4)]) + w.size(76),
      w.card('Masked', [w.label('Cut', '裁剪 Mask', 34) + w.turned(20)]) + w.size(76) + w.masked,
      w.dial('Dial', value=0.7, size=76, thickness=10) + w.holding([w.label('Seconds', '7', 28)]),
    ], spacing=18) + w.size(360, 76),
    w.row('Consent', [w.toggle('Accept', 'I Accept', true, 170), w.slider('Progress', value=0.6, width=178)])
    + w.size(360, 44),
    w.row('Choices', [
      w.button('Claim', 'Забрать', 'redeem', width=174, height=52) + w.disabled,
      w.button('Buy', '1250', w.coin(size=28), c.yellow, width=174, height=52),
    ]) + w.size(360, 52),
  ], spacing=10),
]) + w.holding([w.closeButton()]);

w.canvas('Gallery', [
  w.box('Sky') + w.fill() + w.styled({ gradientTop: '#4aa3f0', gradientBottom: '#ffe3c2' }),
  w.counter('Coins', '12480') + w.at('topRight', -14, -16),
  w.counter('Power', '85', w.icon('Bolt', 'bolt', 44, c.orange), 104) + w.at('topLeft', 16, -16),
  w.label('Level', 'Уровень 12', 34) + w.size(156, 44) + w.at('top', -14, -12),
  window + w.at('left', 20, -20) + w.portrait(w.at('top', 0, -96)),
  w.label('Name', 'Arvend 第 3 关', 46, c.yellow) + w.size(330, 60) + w.at('topRight', -24, -80)
  + w.portrait(w.at('bottomLeft', 16, 216) + w.zoom(0.6)),
  gauge + w.at('right', -80, 30) + w.portrait(w.at('bottomLeft', 16, 0) + w.zoom(0.9)),
  w.column('Actions', [
    w.button('Start', 'Tap to Play', 'play_arrow') + w.pulsing(),
    w.button('Revive', '点击复活', 'smart_display', c.purple),
    w.textButton('Refuse', 'No Thanks'),
  ], spacing=8) + w.at('bottomRight', -80, 86) + w.size(220, 190) + w.portrait(w.at('bottomRight', -12, 74) + w.zoom(0.9)),
  w.row('Menu', [
    w.iconButton('Settings', 'settings'),
    w.iconButton('Shop', 'storefront', c.orange) + w.holding([w.badge()]),
    w.iconButton('Trophies', 'emoji_events', c.yellow),
    w.iconButton('Sound', 'volume_up', c.green),
  ]) + w.at('bottomRight', -40, 18) + w.size(300, 60) + w.portrait(w.at('bottom', 0, 14)),
])
