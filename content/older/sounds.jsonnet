// A template for each clip. The copy of a one-shot removes itself once it has been heard.
local audio = import 'lib/audio.libsonnet';
local recipes = import 'sounds/recipes.libsonnet';

// Dozens of coins arrive within a few frames.
local volumes = { Coin_Collect: 0.25 };

local template(name) =
  local source = if std.startsWith(name, 'Music_') then audio.older.music(name) else audio.older.sound(name);
  {
    name: name,
    components: [source { [if name in volumes then 'volume']: volumes[name] }]
                + if source.loop then [] else [{ type: 'legacy.DestroyAudio' }],
  };

{ [name]: template(name) for name in std.objectFields(recipes) }
