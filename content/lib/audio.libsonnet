// Audio sources, by clip name. The clips are balanced against each other, so volume 1 suits them all.
local recipes = import 'sounds/recipes.libsonnet';

local sources(mixer) = {
  local source(name, group) =
    { type: 'AudioSource', clip: '@sounds/' + name, loop: recipes[name].loop, group: '@mixers/' + mixer + group },

  sound(name):: source(name, 'Sound'),
  music(name):: source(name, 'Music'),
};

sources('Main') { older:: sources('Older') }
