// The small game's, with a power bar and an input area.
local p = import '../parts.libsonnet';
local e = import 'lib/events.libsonnet';
local w = import 'lib/widgets.libsonnet';
local c = import 'lib/wiring.libsonnet';

local zone(name, arc=0) = w.arc(name, '#ffffff', arc) + w.with([{ type: 'PowerBar_Zone_MBeh', _circle: '.', _arcNormalized: arc }]);
local zones = ['Zone' + i for i in std.range(1, 5)];

local bar = w.group('Bar', [zone('WholeBar', 0.5)] + std.map(zone, zones) + [p.object('Needle')]) + w.with([
  c.command('PowerBarValue_ToPointerAngle', { id: 'place', _powerBarMover: '.', _moving: 'Needle', _angleLeft: 90, _angleRight: -90 }),
  { type: 'PowerBar_Mover_MBeh', _refreshCommands: ['place'] },
  { type: 'PowerBar_Service_MBeh', _zones: zones, _zoneParentDefault: 'WholeBar', _pointerAngle: 'place' },
  { type: 'PowerBar_MBeh', _powerBarMover: '.' },
  e.onPowerBar([c.command('PowerBar_Refresh', { _powerBar: '.' }), c.command('PowerBar_IsMoving', { _powerBar: '.', _value: true })]),
]);
local input = w.catcher('Input') + w.with([{ type: 'PlayerInput_MBeh', _powerBarMover: 'Bar' }]);

(import '../../small-game/scenes/Singletons.jsonnet') + { objects+: [w.canvas('Hud', [bar, input])] }
