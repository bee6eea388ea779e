// A main camera, a hero and the cameras that watch him.
local motion = import 'lib/motion.libsonnet';

local watching(name, priority, from) = { name: name, components: [motion.camera(priority, follow='Hero', from=from, lookAt='Hero')] };

{
  name: 'Set',
  children: [
    { name: 'Main', components: [{ type: 'Camera' }, motion.brain(blendSeconds=1), motion.impulse(2, seconds=0.3), { type: 'CameraShake' }] },
    { name: 'Hero' },
    { name: 'Enemy', position: [0, -100, 0] },
    { name: 'Both', components: [motion.group({ Hero: 10, Enemy: 30 })] },
    { name: 'Game', components: [motion.camera(10, follow='Hero'), motion.offset([0, 0, -50])] },
    watching('Side', 1, [50, 0, 0]),
    watching('Above', 1, [0, 50, -10]),
    { name: 'Wide', position: [75, -50, -20], components: [motion.camera(1, lookAt='Both', blendSeconds=0)] },
    { name: 'Film', components: [motion.timeline([motion.shots([motion.shot('Side', [0, 0.3]), motion.shot('Above', [0.1, 0.7])])])] },
  ],
}
