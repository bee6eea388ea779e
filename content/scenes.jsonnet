// The scenes of the levels. Every other scene has a file in scenes/.
local level = import 'levels/level.libsonnet';
local levels = import 'levels/levels.libsonnet';

{
  [levels.sceneName(kind, i)]: level(levels[kind][i], seed=i + 20 * std.length(kind))
  for kind in std.objectFields(levels)
  for i in std.range(0, std.length(levels[kind]) - 1)
}
