// The hero as he breaks the gift box, for its picture.
local model = import 'hero/model.libsonnet';
local poses = import 'hero/poses.libsonnet';

model.posed('Arvend', poses.smash, helmet=[{ name: 'Helmet', template: 'resources/Equip_Head01' }])
