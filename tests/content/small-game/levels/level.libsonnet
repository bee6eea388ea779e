// A level of enemies without looks or wiring.
local part(name, y) = { name: name, position: [0, y, 0] };

local enemy(name, proto) = {
  name: name,
  position: [0, -10000, 0],
  components: [
    { type: 'CreateEntProto', _proto: proto },
    { type: 'EntityLink' },
    { type: 'GameObjProvider', _goDict: { LandPoint: 'LandPoint', TimescalePoint: 'TimescalePoint' } },
  ],
  children: [part('LandPoint', 50), part('TimescalePoint', 150)],
};

function(protos=['Enemy001', 'Enemy001', 'Enemy001']) {
  local enemies = std.mapWithIndex(function(i, proto) enemy('Enemy' + i, proto), protos),
  objects: [{
    name: 'Level',
    components: [
      { type: 'GamePosRoot_MBeh' },
      { type: 'CreateEntList' },
      { type: 'CurMapService_MBeh', _enemies: [e.name for e in enemies] },
    ],
    children: enemies,
  }],
}
