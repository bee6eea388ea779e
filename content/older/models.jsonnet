// The playable game's planets and bosses, with the older game's animator and hands. A body has a radius of 50.
local bosses = import 'foes/bosses.jsonnet';
local planets = import 'foes/planets.jsonnet';
local motion = import 'lib/motion.libsonnet';
local s = import 'lib/shapes.libsonnet';
local tree = import 'older/tree.libsonnet';

local clip(name) = '@foes/clips/' + name;

local model(name, enemy, more=[]) = {
  name: name,
  components: [motion.animator([
    motion.state('Idle', clip('Idle')),
    motion.state('Damaged', clip('Flinch'), trigger='t_Damaged', next='Idle'),
    motion.state('Bursting', clip('Pop'), speed=2, trigger='t_Destroy', next='Gone'),
    motion.state('Gone', motion.still({ Figure: { active: false } })),
  ], realTime=true)],
  children: [tree.find(enemy, 'Figure')] + more,
};

// The hands rise with each hit, and the last pose claps.
local pose(x, y, lean) = { handPosition: [x, y, 0], handRotation: [0, 0, -lean] };
local poses = [pose(80, 20, 45), pose(74, 48, 35), pose(66, 74, 25), pose(56, 96, 12), pose(8, 105, 0)];

// The left hand hangs in a frame that is turned half round, so one list of poses serves both. The wrist then turns
// the palm a little toward the camera.
local hand(boss, side, frameYaw, wristYaw) = {
  name: side + 'Frame',
  rotation: [0, frameYaw, 0],
  children: [{
    name: side,
    position: poses[0].handPosition,
    rotation: poses[0].handRotation,
    children: [tree.find(tree.find(boss, side), 'Wrist') + s.turn(0, wristYaw, 0)],
  }],
};

local hands(boss) = {
  name: 'Hands',
  components: [{
    type: 'legacy.HandsController',
    handFirst: 'Right',
    handSecond: 'Left',
    enemySettings: { handsSpeed: 20, leftHandStates: poses, rightHandStates: poses },
  }],
  children: [hand(boss, 'Right', 0, 55), hand(boss, 'Left', 180, 125)],
};

{ [name]: model(name, planets[name]) for name in std.objectFields(planets) }
// The digit at the head of a boss's name picks its camera point.
+ { [name]: model('1_' + name, bosses[name], [hands(bosses[name])]) for name in std.objectFields(bosses) }
