// The real sounds and effects, and an interface that has the game's nodes and events but shows nothing.
local n = import 'lib/navigation.libsonnet';
local w = import 'lib/widgets.libsonnet';

local edges = {
  Scenes_Reloaded: 'Empty',
  Main_Show: 'Main',
  Game_Start: 'Game',
  Tutorial_Show: 'Tutorial',
  Victory_Show: 'Victory',
  Shop_Show: 'Shop',
};
local nodes = ['Fade', 'Empty', 'Gdpr', 'Main', 'Game', 'Tutorial', 'Revive', 'Victory', 'Shop', 'FortuneWheel', 'Modal'];
local object(name, components) = { name: name, components: components };

{
  objects: (import 'singletons/sound.libsonnet') + (import 'singletons/effects.libsonnet') + [
    object('Graph', [n.graph('UiNodesGraph', 'Fade', { [node]: n.node(edges=edges) for node in nodes })]),
    object('FadeView', [{ type: 'View', category: 'General', viewName: 'Fade' }]),
    w.canvas('InputBlocker', [w.catcher('InputBlocker_Overlay')]) + w.with([{ type: 'Raycaster' }, { type: 'InputBlocker', _graphicRaycaster: '.' }]),
  ],
}
