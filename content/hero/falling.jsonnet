// Each look flailing helplessly, for the revive window's picture.
local model = import 'hero/model.libsonnet';
local poses = import 'hero/poses.libsonnet';

local stance = poses.flail(0.5) + { hips: [-12, 0, 12] };

{
  [look]: model.posed(look, stance, helmet=[{ name: 'Helmet', template: 'resources/Equip_Head01' }])
  for look in std.objectFields(import 'hero/looks.libsonnet')
}
