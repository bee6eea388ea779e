// Makes the scene of a level from its row in levels/levels.libsonnet.
local s = import 'lib/shapes.libsonnet';

// Enemies wait far above the hero until the game places them.
local waiting = [0, 20000, 0];
// No scenery comes nearer to the line of the fall than this, which keeps it behind every camera.
local clearance = 85;

local clouds = ['Cloud', 'LongCloud'];
local props(names) = ['@levels/props/' + name for name in names];
local layer(name, scenery) = { name: name, components: [scenery] };

// What hangs behind the hero's island on the main menu. Each place is [x, y, z, size].
local backdrop(level) =
  local floating(kind, shapes, color, places) = std.mapWithIndex(function(i, place) {
    name: kind + i,
    position: place[0:3],
    scale: place[3],
    components: [
      s.renderer(props(shapes)[i % std.length(shapes)], s.material(color)),
      s.bob(2, 5 + i, i / 3) { realTime: true },
    ],
  }, places);
  {
    name: 'Backdrop',
    children: floating('Cloud', clouds, level.clouds, [[-70, -70, 150, 36], [74, -66, 170, 42], [-6, -122, 190, 48], [-62, 22, 230, 30], [60, 40, 250, 26]])
              + floating('Prop', level.props, level.tint, [[-40, 8, 130, 5], [44, 14, 150, 6], [76, -26, 140, 4], [-78, -24, 150, 6]]),
  };

local sky(level, seed) = {
  name: 'Sky',
  components: [s.palette(level.sky[0], level.sky[1], level.sky[2], { fogFreeDistance: 150 })],
  children: [
    backdrop(level),
    layer('Clouds', s.scenery(props(clouds), 46, [34, 70], [clearance + 60, 360], { color: level.clouds, seed: seed, height: 1400 })),
    layer('Props', s.scenery(props(level.props), 56, [6, 15], [clearance + 15, 260], {
      materials: [s.material(level.tint, { fog: 0.65 })],
      seed: seed + 1,
      tilt: if level.props == ['Isle'] then 8 else 180,
      spin: 30,
    })),
    // Untouched by fog and light: dust by day, stars by night.
    layer('Motes', s.scenery(props(['Rock']), 160, [0.5, 1.3], [70, 260], {
      materials: [s.material(s.lighter(level.clouds, 0.6), { unlit: true, fog: 0 })],
      seed: seed + 2,
      height: 800,
    })),
  ],
};

local enemies(level) =
  local templates = ['foes/planets/' + name for name in level.planets] + ['foes/bosses/' + name for name in level.bosses];
  std.mapWithIndex(function(i, template) { name: 'Enemy%d' % (i + 1), template: template, position: waiting }, templates);

// On every second level the chain ends with a giant and his chest. The giants take turns.
local addArena = {
  type: 'CfCmd_TryAddMegaBoss_MBeh',
  _resIds_Megaboss: ['Enemy_MegaBoss01', 'Enemy_MegaBoss02', 'Enemy_MegaBoss03'],
  _resId_Chest: 'Enemy_Chest001',
  _parent: 'Arena',
};

function(level, seed) {
  objects: [
    {
      name: 'Level',
      components: [
        { type: 'GamePosRoot_MBeh' },
        { type: 'CreateEntList' },
        { type: 'CurMapService_MBeh', _enemies: [enemy.name for enemy in enemies(level)], _megaBoss_Command: addArena },
      ],
      children: enemies(level) + [{ name: 'Arena', position: waiting }],
    },
    sky(level, 3 * seed),
  ],
}
