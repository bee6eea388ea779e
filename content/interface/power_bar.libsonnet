// The half ring with its needle, between the powers of hero and enemy. The zones' colours are in the configuration.
local parts = import 'interface/parts.libsonnet';
local e = import 'lib/events.libsonnet';
local n = import 'lib/navigation.libsonnet';
local w = import 'lib/widgets.libsonnet';

local radius = 140;
local band = 46;
local rim = 5;
local hub = 34;
// On a phone the bottom edge is where the gesture bar or home indicator is drawn, which is at most this tall, so the
// bar keeps clear of it in portrait and does not invite a tap there.
local gestureBar = 34;
local lift = gestureBar + hub / 2 - 20;
local zoneNames = ['Zone' + i for i in std.range(0, 4)];

local zone(name) = w.arc(name, w.colors.white, 0.5, 0, band, rim) + w.styled({ gradientInner: '#c9c4d6' })
                   + w.with([{ type: 'PowerBar_Zone_MBeh', _arcNormalized: 0.5, _circle: '.' }]);

// It turns about the middle of the ring. Over the zones it is a hairline, so that the green shows on both sides of it
// even where it is narrowest, at the ring's inner edge.
local hairline = 2;
local needle = w.node('Needle', 10) + w.holding([
  w.box('Tip', w.colors.white) + w.size(hairline, radius + 4) + w.pivot('bottom')
  + w.styled({ shadowColor: w.faded(w.colors.ink, 0.7), shadowOffset: [0, 0], shadowSoftness: 2 }),
  w.card('Blade', color=w.colors.white) + w.size(13, radius - band - 2 * rim) + w.pivot('bottom')
  + w.styled({ cornerRadius: w.round, gradientBottom: w.colors.white, shadowColor: w.faded(w.colors.ink, 0.35), shadowOffset: [0, 0], shadowSoftness: 8 }),
]);

local gauge = w.node('Gauge', 2 * radius) + w.at('bottom', 0, 20) + w.pivot('center') + w.zoom(0.88)
              + w.portrait(w.at('bottom', 0, 20 + lift) + w.pivot('center') + w.zoom(1)) + w.holding([
  w.arc('Dial', w.faded(w.colors.well, 0.85), 0.5, 0, radius - band, band),
  w.arc('Rim', w.colors.ink, 184 / 360, 358, band + 2 * rim),
  zone('WholeBar'),
] + std.map(zone, zoneNames) + [
  w.arc('Gloss', '#ffffff38', 174 / 360, 3, 7, rim + 5) + w.styled({ roundEnds: true }),
  needle,
  w.card('Hub', [w.disc('Pin', w.colors.ink, 10)], w.colors.white) + w.size(hub) + w.styled({ cornerRadius: w.round, borderWidth: 4 }),
]) + w.with([
  {
    type: 'PowerBar_Mover_MBeh',
    _refreshCommands: [{
      type: 'CfCmd_PowerBarValue_ToPointerAngle_MBeh',
      id: 'PlaceNeedle',
      _powerBarMover: '.',
      _moving: 'Needle',
      _angleLeft: 90,
      _angleRight: -90,
    }],
  },
  { type: 'PowerBar_Service_MBeh', _zones: zoneNames, _zoneParentDefault: 'WholeBar', _pointerAngle: 'PlaceNeedle' },
  { type: 'PowerBar_MBeh', _powerBarMover: '.' },
]);

local power(name, icon, color, direction) = w.card(name, [
  w.label('Caption', '#Power', 13) + w.across('bottom', 18, 5, margin=6),
  w.label('Value', '0', 25) + w.across('bottom', 32, 20, margin=6),
  parts.medal(icon, color, 38) + w.at('top', 0, 25),
], color) + w.size(70, 68) + w.at('bottom', 180 * direction, 14) + w.portrait(w.at('bottom', 183 * direction, 14 + lift));

// It leaves slowly, so that the player sees where the needle stopped.
n.view('PowerBar', show={ seconds: 0.12, fade: true, slide: [0, -0.1] }, hide={ seconds: 0.8, slide: [0, -0.32] }, children=[
  gauge,
  power('HeroPower', 'bolt', w.colors.blue, -1)
  + w.with([e.player([e.its.power([parts.setRounded('Value', 'Power')]) + e.id('Power')])]),
  power('EnemyPower', 'local_fire_department', w.colors.red, 1)
  + w.with([e.game([e.enemyPower([parts.setRounded('Value', 'Power')]) + e.id('Power')])]),
]) + {
  // How much higher the bar stands in portrait, for what points at it.
  portraitLift:: lift,
}
