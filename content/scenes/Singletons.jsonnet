// What exists once and stays for the whole run. It is loaded right after "Manager".
local graph = import 'interface/graph.libsonnet';
local w = import 'lib/widgets.libsonnet';

// From the back to the front.
local screens = [
  'Main',
  'Game',
  'Tutorial',
  'Revive',
  'Victory',
  'Shop',
  'FortuneWheel',
  'Modal',
  'Trophies',
  'Missions',
  'CoinsForAd',
  'Settings',
  'Developer',
  'Consent',
  'Fade',
];
local interface = w.canvas('Interface', [{ name: name + 'Screen', template: 'interface/' + name } for name in screens]) + w.with([graph]);

// Above every screen of the game, and below the kits' overlays, which take input while it blocks.
local inputBlocker = w.canvas('InputBlocker', [w.catcher('InputBlocker_Overlay')], order=500) + w.with([
  { type: 'Raycaster' },
  { type: 'InputBlocker', _graphicRaycaster: '.' },
]);

local leaderboard = { name: 'Leaderboard', components: [{ type: 'LeaderboardService' }] };

{
  objects: (import 'singletons/sound.libsonnet') + (import 'singletons/effects.libsonnet')
           + [leaderboard, interface, inputBlocker, import 'levels/prefetch.libsonnet'],
}
