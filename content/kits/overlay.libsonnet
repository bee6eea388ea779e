// What the kits' own screens share.
local w = import 'lib/widgets.libsonnet';

{
  // Sorting orders, far above the game's canvases.
  order: { banner: 30000, leaderboard: 31000, card: 32000 },

  // For a label.
  saying(en, ru, zh):: w.with([{ type: 'KitCaption', texts: { en: en, ru: ru, zh: zh } }]),
}
