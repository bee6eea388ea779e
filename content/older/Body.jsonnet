// The hero's bones, in his own material and with every helmet on his head, switched off.
local looks = import 'hero/looks.libsonnet';
local rig = import 'hero/rig.libsonnet';
local helmets = import 'older/helmets.libsonnet';
local tree = import 'older/tree.libsonnet';

local worn = [{ name: id, template: 'resources/' + id, active: false } for id in std.flattenArrays(helmets)];

tree.changing(rig.bones(looks.Arvend, worn)[0], 'MeshRenderer', { materials: ['@older/assets/HeroMaterial'] })
