{ type: 'LevelGenObj', _levels: [{ _scenePath: name } for name in ['Planets', 'Arena', 'Boss']] }
