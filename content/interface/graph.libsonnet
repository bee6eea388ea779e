// Where each screen leads. The game itself goes to "Main", "Gdpr", "Game" and "Revive" by name, without an edge.
local n = import 'lib/navigation.libsonnet';

// A level can be left at any moment, and what comes next is decided once the new one has loaded.
local inLevel(views, edges={}, back='') = n.node(views, edges { Scenes_Reloaded: 'Empty' }, back);
local offMain(views, edges={}) = n.node(views, edges, back='Main');

n.graph('UiNodesGraph', 'Fade', {
  Fade: inLevel(['Curtain']),
  Empty: n.node(),
  Gdpr: n.node(['Gdpr'], { Main_Show: 'Main' }),
  Main: n.node(['Main'], {
    Game_Start: 'Game',
    Settings_Show: 'Settings',
    CoinsForAd_Show: 'CoinsForAd',
    Shop_Show: 'Shop',
    FortuneWheel_Show: 'FortuneWheel',
    Trophies_Show: 'Trophies',
    Missions_Show: 'Missions',
  }),

  Settings: offMain(['Main', 'Settings']),
  CoinsForAd: offMain(['Main', 'CoinsForAd']),
  Shop: offMain(['Shop']),
  FortuneWheel: offMain(['FortuneWheel']),
  Modal: n.node(['FortuneWheel', 'Modal'], back='FortuneWheel'),
  Trophies: offMain(['Trophies']),
  Missions: offMain(['Missions']),

  Game: inLevel(['Game'], { Tutorial_Show: 'Tutorial', Victory_Show: 'Victory' }),
  Tutorial: inLevel(['Game', 'Tutorial']),
  Revive: inLevel(['Revive']),
  Victory: inLevel(['Victory'], back='Empty'),
})
