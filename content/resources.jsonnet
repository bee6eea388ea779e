// The small resources. The large ones have a file each in resources/.
(import 'hero/equipment.libsonnet').resources
+ (import 'trophies/catalogue.libsonnet').resources
+ (import 'interface/portraits.libsonnet').resources
