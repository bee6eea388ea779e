// Every level: its sky from top to bottom, the colour of its clouds, the props that drift past (levels/props.jsonnet)
// with their colour, and its chain of planets (foes/planets.jsonnet) and bosses (foes/bosses.jsonnet).
local words(text) = if text == '' then [] else std.split(text, ' ');
local level(sky, clouds, props, tint, planets, bosses='') =
  { sky: words(sky), clouds: clouds, props: words(props), tint: tint, planets: words(planets), bosses: words(bosses) };

{
  // Every second level ends in the arena, so those are short of planets, and the more so if they have a boss as well.
  // Played once, in order. A beginner skips the first planet of the first.
  Level: [
    level('#2f8cf0 #8fd4ff #e0f6ff', '#ffffff', 'Isle', '#ffffff', 'Pock Meadow Halo Pock Bonbon', 'Scorch'),
    level('#f0708f #ffb98a #ffeab0', '#fff0e0', 'Rock Boulder', '#c9775e', 'Dune Meadow Pock Frost'),
    level('#1fa8b8 #8ae8d0 #f0ffd6', '#ffffff', 'Isle', '#ffffff', 'Halo Ooze Bonbon Dune Blaze', 'Umbra'),
    level('#6a55e0 #b9a3ff #ffd6f0', '#fbeaff', 'Crystal', '#8ff0ff', 'Meadow Frost Blaze Sprocket Halo'),
    level('#2456b8 #7fb8f0 #f0fbff', '#ffffff', 'Crystal Rock', '#d6f4ff', 'Pock Cinder Frost Bonbon Sprocket Ooze', 'Bramble'),
    level('#ff6fb0 #ffb8d9 #fff3d0', '#ffffff', 'Hoop Bubble', '#8fe8ff', 'Ooze Meadow Bonbon Frost Cinder Halo'),
    level('#47183f #b83c3c #ffb04d', '#d9806b', 'Rock Boulder', '#54394a', 'Dune Blaze Pock Cinder Sprocket Frost', 'Rime'),
    level('#12164a #34399a #7a6fe0', '#8f8fe8', 'Star', '#ffe98f', 'Pock Halo Blaze Frost Bonbon Meadow'),
    level('#1f7a5e #7fd07a #f0f7a0', '#eaffd6', 'Bubble Boulder', '#b98ff0', 'Ooze Cinder Halo Pock Ooze Bonbon Blaze', 'Umbra'),
    level('#3f9fe0 #ffe0a8 #ffb066', '#fffaf0', 'Boulder Rock', '#d9955a', 'Dune Sprocket Meadow Cinder Frost Ooze'),
    level('#0f2a55 #1f8fa0 #9ff5c9', '#9fe8e0', 'Crystal Star', '#e0c9ff', 'Frost Pock Bonbon Halo Blaze Dune Cinder Sprocket', 'Scorch'),
    level('#24104a #8a2f9f #ff8fa8', '#e08fd9', 'Crystal Rock', '#ffb8f0', 'Blaze Meadow Sprocket Dune', 'Bramble'),
  ],

  // These go round once the others are used up.
  After: [
    level('#4f7ff0 #ffc9d9 #fff0c0', '#ffffff', 'Isle', '#ffffff', 'Meadow Ooze Dune Frost Cinder Halo Sprocket', 'Bramble'),
    level('#0f4f9f #2fb0e0 #b8fff0', '#d6faff', 'Bubble', '#d6f7ff', 'Bonbon Blaze Pock Ooze Halo Cinder'),
    level('#3a2f7a #e0708a #ffcf70', '#ffc9b0', 'Rock Boulder', '#6f4f8a', 'Sprocket Frost Meadow Pock Blaze Ooze Cinder Halo', 'Rime'),
    level('#3f4a6f #8f9fc0 #e0e8f0', '#dfe6f5', 'Hoop Rock', '#ffc93c', 'Cinder Sprocket Bonbon Meadow Blaze Dune'),
    level('#e0852f #ffd060 #fff8d0', '#ffffff', 'Star Crystal', '#ff9f6f', 'Frost Ooze Pock Meadow Cinder Sprocket Bonbon Dune', 'Umbra'),
    level('#0a1030 #1f3f7f #3fa0c0', '#5f86c9', 'Star Boulder', '#bfe0ff', 'Halo Bonbon Pock', 'Scorch'),
  ],

  // One comes before every tenth level. Loot is shared out by planet, so even these have a few.
  Boss: [
    level('#1f0a24 #7a1f3f #ff7a3c', '#a84f55', 'Rock Crystal', '#ff9f4d', 'Cinder Blaze Cinder', 'Bramble Rime'),
    level('#0a0a24 #3f1f7f #c04fd0', '#7f5fc9', 'Crystal Star', '#7ff5ff', 'Frost Ooze Sprocket', 'Scorch Umbra'),
  ],

  sceneName(kind, index):: '%s_%02d' % [kind, index + 1],
}
