// Each look in the first helmet, ready to be placed anywhere: { template: 'hero/models/Arvend' }.
local model = import 'hero/model.libsonnet';

{
  [look]: model.animated(look, helmet=[{ name: 'Helmet', template: 'resources/Equip_Head01' }])
  for look in std.objectFields(import 'hero/looks.libsonnet')
}
