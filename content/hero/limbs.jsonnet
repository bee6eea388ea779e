// Arms, shoulders and legs in each tier of armour, as the upgrade cards show them.
(import 'hero/equipment.libsonnet').limbs
