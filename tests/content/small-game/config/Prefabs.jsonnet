{
  type: 'PrefabHolder',
  _prefabDatas: [{ _prefabId: id, _prefab: '@pickups/' + id } for id in ['Coin001', 'Coin002', 'TrophyPart001']],
}
