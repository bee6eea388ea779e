// The templates that code asks for by id, and how many copies of each wait in the pool from the start.
local pooled(id, template, count) = { _prefabId: id, _prefab: template, _pool_InitCount: count };

{
  type: 'PrefabHolder',
  _prefabDatas: [
    pooled('Coin001', '@foes/coins/Coin001', 8),
    pooled('Coin002', '@foes/coins/Coin002', 4),
    pooled('TrophyPart001', '@arena/TrophyPart001', 1),
  ],
}
