// The looks of the hero's equipment by visual level, and the shop's helmets.
local equipment = import 'hero/equipment.libsonnet';

local list(rows) = { type: 'ListObj_EquipInfo', _values: rows };

{
  type: 'EquipService_SObj',
  _arm: list(equipment.rows('Arm')),
  _shoulder: list(equipment.rows('Shoulder')),
  _leg: list(equipment.rows('Leg')),
  _head: list(equipment.helmetRows),
}
