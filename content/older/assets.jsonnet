// The assets that the older game changes as it runs. They outlive its scene.
local s = import 'lib/shapes.libsonnet';
local w = import 'lib/widgets.libsonnet';
local sets = import 'older/colors.libsonnet';

local noRim = '#000000';

{
  // Its rim flashes as he picks up coins.
  HeroMaterial: s.material(),
  CloudMaterial: s.material(sets[0].clouds),
  RockMaterial: s.material(sets[0].rocks),

  Colors: {
    type: 'legacy.ColorSettings',
    materials: ['@older/assets/CloudMaterial', '@older/assets/RockMaterial'],
    levels: [{ colors: [set.sky, set.clouds, set.rocks], rims: [noRim, noRim, noRim] } for set in sets],
  },

  // The shop lengthens the lists to its pictures.
  Shop: { type: 'legacy.ShopInfo', helmetsLists: [[true]], active: w.colors.white },
  Options: { type: 'legacy.OptionsInfo', isActive: w.colors.white, unActive: w.faded(w.colors.ink, 0.45) },
}
