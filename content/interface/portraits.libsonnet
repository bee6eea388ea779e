// The revive window's picture of each look in each helmet, as resources, so that only the one worn is ever loaded:
// `Portrait_Arvend_4` is the first look in the fifth helmet, whose level is 4.
local s = import 'lib/shapes.libsonnet';
local w = import 'lib/widgets.libsonnet';

local looks = std.objectFields(import 'hero/looks.libsonnet');
local levels = std.range(0, std.length(import 'hero/helmets.libsonnet') - 1);

{
  id(look, level):: 'Portrait_%s_%s' % [look, level],

  resources:: {
    [$.id(look, level)]:
      w.picture($.id(look, level), s.icon('@hero/falling/%s_Equip_Head%02d' % [look, level + 1], { angle: [8, 190, 0] }))
      + w.fill()
    for look in looks
    for level in levels
  },
}
