// Loads what the levels are made of once the first menu is up, so that no level change makes the game stutter. The
// levels themselves are loaded as they are played: kept ahead, all of them would cost memory for every level in the list.
local levels = import 'levels/levels.libsonnet';

local kinds = std.objectFields(levels);
local rows = std.flattenArrays([levels[kind] for kind in kinds]);
local used(column, folder) = std.set([folder + name for row in rows for name in row[column]]);

{
  name: 'Prefetcher',
  components: [{
    type: 'Prefetcher',
    delay: 1,
    entries: used('planets', 'foes/planets/') + used('bosses', 'foes/bosses/') + used('props', 'levels/props/')
             + ['arena/clips/' + name for name in std.objectFields(import 'arena/clips.jsonnet')]
             + ['resources/Enemy_' + name for name in ['Chest001', 'MegaBoss01', 'MegaBoss02', 'MegaBoss03']],
  }],
}
