// The cameras that look at the hero. All stand on his -z side, so that a blend never has to swing round him.
local e = import 'lib/events.libsonnet';
local motion = import 'lib/motion.libsonnet';
local c = import 'lib/wiring.libsonnet';

// An enemy's own camera goes above all of these.
local priorities = { menu: 10, game: 20, victory: 25 };

local camera(name, lens, more=[]) = { name: name, components: [lens] + more };
local registered(id) = { type: 'RegisterVirtualCamToService', _cam: '.', _id: id };
local onHero(from, aim, fieldOfView, blendSeconds, priority=0) =
  motion.camera(priority, follow='Hero', from=from, lookAt='Hero', aim=aim, fieldOfView=fieldOfView, blendSeconds=blendSeconds);

{
  raiseGame:: c.priority('GameCamera', priorities.game),
  raiseVictory:: c.priority('VictoryCamera', priorities.victory),

  objects:: [
    // The hero fits between the title and the upgrade cards.
    camera('MenuCamera', onHero([0, 10, -44], [0, 4.6, 0], 42, 0.5, priorities.menu), [registered('MainMenu')]),

    // His head and shoulders show above the window of the shop, which raises this camera.
    camera('ShopCamera', onHero([-3, 9, -29], [0, 2.6, 0], 42, 0.5), [registered('Shop')]),

    // Steep, so that the next enemy is in the picture from far away.
    camera('GameCamera', motion.camera(0, follow='Hero', from=[0, -8, 0], fieldOfView=64, blendSeconds=0.6), [
      registered('Game'),
      motion.offset([0, 0, -45]),
      { type: 'Cam_Game_MBeh', _offset: '.' },
      e.state([e.enemySize([c.command('CamGame_Refresh', { _cam: '.' })])]),
    ]) { rotation: [62, 0, 0] },

    camera('PerfectCamera', onHero([5, 35, -17], [0, 0, 0], 76, 0.3), [registered('Perfect')]),
    camera('VictoryCamera', onHero([0, 12, -36], [0, 5, 0], 50, 0.7)),
    camera('LandingCamera', onHero([-14, 4, -34], [0, 9, 0], 55, 0.3), [registered('Cam_Intro_Landing')]),
  ],
}
