// The music and sound services. Every clip is played by its own name, so a new recipe needs no row here.
local audio = import 'lib/audio.libsonnet';
local recipes = import 'sounds/recipes.libsonnet';

local isMusic(name) = std.startsWith(name, 'Music_');
local clips = std.objectFields(recipes);

[
  {
    name: 'Music',
    components: [{
      type: 'MusicService',
      _sources: {
        [name]: { type: 'Audio_Player_SourceFade_MBeh', _source: audio.music(name), _fadeSpeed: 2 }
        for name in clips
        if isMusic(name)
      },
    }],
  },
  {
    name: 'Sounds',
    components: [{
      type: 'Audio_Ui_Player_MBeh',
      _mixer: '@mixers/Main',
      _sources: {
        [name]: { type: 'Audio_Player_Source_MBeh', _source: audio.sound(name) }
        for name in clips
        if !isMusic(name)
      },
    }],
  },
]
