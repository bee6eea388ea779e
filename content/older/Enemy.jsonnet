// The view that holds a planet's or a boss's model. It is measured for a body of radius 50, and the game scales it.
local motion = import 'lib/motion.libsonnet';
local s = import 'lib/shapes.libsonnet';

local bossLives = 4;

// The camera takes a point's place and pitch, and turns toward the hero by itself.
local cameraPoint(name, x) = { name: name, position: [x, 245, -std.sqrt(105 * 105 - x * x)], rotation: [51.5, 0, 0] };
local planetCameras = [cameraPoint('Front', 0), cameraPoint('FromLeft', -32), cameraPoint('FromRight', 32)];

// A ring of stars for a perfect strike.
local perfectLabel(i) = {
  name: 'Perfect%d' % i,
  position: [0, 70, 0],
  components: [
    motion.animator([motion.state('Empty', trigger='Hide'), motion.state('Shown', trigger='t_Perfect')]),
    s.burst(16, '#ffe14d', [0.5, 0.8], [260, 340], [14, 20]) + s.fromRing(30) + s.madeOf(s.star(0.6, 0.2, '#ffffff') + s.glow)
    + s.shrinking + s.onDemand + { drag: 3, realTime: true },
  ],
};
local perfectLabels = std.makeArray(bossLives + 1, perfectLabel);

local names(objects) = [object.name for object in objects];

{
  name: 'Enemy',
  components: [{
    type: 'legacy.PlanetView',
    land: 'Land',
    temp: 'Bounce',
    perfectText: names(perfectLabels),
    planetPositions: names(planetCameras),
    bossPositions: [{ positions: ['BossCamera'] }],
  }],
  children: [{ name: 'Land', position: [0, 50, 0] }, { name: 'Bounce' }, { name: 'BossCamera' }] + planetCameras + perfectLabels,
}
