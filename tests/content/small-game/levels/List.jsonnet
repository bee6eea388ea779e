// Two levels that take turns.
{ type: 'LevelGenObj', _levels: [{ _scenePath: 'Level_A' }, { _scenePath: 'Level_B' }] }
