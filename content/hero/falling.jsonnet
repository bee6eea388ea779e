// Each look flailing helplessly, for the revive window's picture: `Arvend` in the first helmet, and `Arvend_Head07`
// in the seventh.
local helmets = import 'hero/helmets.libsonnet';
local model = import 'hero/model.libsonnet';
local poses = import 'hero/poses.libsonnet';

local stance = poses.flail(0.5) + { hips: [-12, 0, 12] };
local looks = std.objectFields(import 'hero/looks.libsonnet');
local helmet(n) = 'Equip_Head%02d' % n;
local posed(look, n) = model.posed(look, stance, helmet=[{ name: 'Helmet', template: 'resources/' + helmet(n) }]);

{ [look]: posed(look, 1) for look in looks }
+ { ['%s_%s' % [look, helmet(n)]]: posed(look, n) for look in looks for n in std.range(1, std.length(helmets)) }
