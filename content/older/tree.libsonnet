// Takes pieces out of the playable game's objects, which come wired to entities that the older game does not have.
local childrenOf(object) = if 'children' in object then object.children else [];
local all(object) = [object] + std.flatMap(all, childrenOf(object));
local first(list, what) = if list == [] then error 'The older game needs ' + what else list[0];

{
  find(object, name):: first([found for found in all(object) if found.name == name], name + ' under ' + object.name),
  component(object, type):: first([found for found in object.components if found.type == type], type + ' on ' + object.name),
  // Lays `fields` over every component of that type, at and below the object.
  changing(object, type, fields):: object {
    [if 'components' in object then 'components']: [if found.type == type then found + fields else found for found in super.components],
    children: [$.changing(child, type, fields) for child in childrenOf(object)],
  },
}
