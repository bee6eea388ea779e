// The levels in play order, each by the name of its scene.
local levels = import 'levels/levels.libsonnet';

local list(kind) = std.makeArray(std.length(levels[kind]), function(i) { _scenePath: levels.sceneName(kind, i) });

{
  type: 'LevelGenObj',
  _levels: list('Level'),
  _levelsAfter: list('After'),
  _levelsBoss: [{ _level: level } for level in list('Boss')],
}
