// A piece of a trophy, as it comes out of a chest. Its entity names the model.
local effects = import 'arena/effects.libsonnet';
local e = import 'lib/events.libsonnet';
local s = import 'lib/shapes.libsonnet';
local c = import 'lib/wiring.libsonnet';

{
  name: 'TrophyPart001',
  components: [
    { type: 'EntityLink' },
    // The model is named after the view is linked.
    e.view.own([e.its.resource([c.load('Model', 'resource')]) + e.id('resource') + e.changesOnly]),
    e.view.onSessionEnd([c.command('Ent_Destroy', { _providerEnt: e.linked() })]),
  ],
  children: [
    { name: 'Model', scale: 1.3, components: [{ type: 'ResView_MBeh', _parent: '.' }, s.spin(0, 110, 0) { realTime: true }] },
    { name: 'Halo', rotation: [0, -34, 0], components: [effects.glitter(10, 5)], children: [effects.rays('Rays', 9) + s.at(0, 0, 4.5)] },
  ],
}
