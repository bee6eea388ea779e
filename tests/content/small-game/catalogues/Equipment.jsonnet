// Three looks for each piece and four helmets, none of which shows anything.
local looks(count) = { type: 'ListObj_EquipInfo', _values: std.repeat([{}], count) };

{ type: 'EquipService_SObj', _arm: looks(3), _shoulder: looks(3), _leg: looks(3), _head: looks(4) }
