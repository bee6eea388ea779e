// Loads what the levels are made of during the first second of a run, so that no level change makes the game stutter.
local levels = import 'levels/levels.libsonnet';

local kinds = std.objectFields(levels);
local rows = std.flattenArrays([levels[kind] for kind in kinds]);
local used(column, folder) = std.set([folder + name for row in rows for name in row[column]]);

{
  name: 'Prefetcher',
  components: [{
    type: 'Prefetcher',
    entries: used('planets', 'foes/planets/') + used('bosses', 'foes/bosses/') + used('props', 'levels/props/')
             + ['arena/clips/' + name for name in std.objectFields(import 'arena/clips.jsonnet')]
             + ['resources/Enemy_' + name for name in ['Chest001', 'MegaBoss01', 'MegaBoss02', 'MegaBoss03']]
             + ['scenes/' + levels.sceneName(kind, i) for kind in kinds for i in std.range(0, std.length(levels[kind]) - 1)],
  }],
}
