// The arena's cameras, measured from the hero's spot. All stand behind his right shoulder, so no blend swings round him.
local motion = import 'lib/motion.libsonnet';
local c = import 'lib/wiring.libsonnet';

// Each beat's camera outranks those before it, and all outrank the hero's own.
local priorities = { Duel: 30, Defence: 31, Chest: 32, Ending: 33 };

local view(name, from, aim, fieldOfView, blendSeconds=0.5) = [
  { name: name + 'Camera', position: from, components: [motion.camera(0, lookAt=name + 'Aim', fieldOfView=fieldOfView, blendSeconds=blendSeconds)] },
  { name: name + 'Aim', position: aim },
];
// The ends of a move that the intro makes.
local path(name, from, to) = [{ name: name + 'From', position: from }, { name: name + 'To', position: to }];
local arenaMiddle = [0, 12, 16];
local roarFrom = [16, 24, -22];

{
  raise(name):: c.priority(name + 'Camera', priorities[name]),
  lower(name):: c.priority(name + 'Camera', 0),

  ofDuel:: view('Arrival', [50, 36, -64], arenaMiddle, 64) + path('ArrivalAim', [0, 80, 0], arenaMiddle)
           + view('Roar', roarFrom, [0, 39, 42], 62) + path('Roar', roarFrom, [11, 27, -14])
           // The duel and the defence aim a little to the giant's left, so that both his fists fit a portrait picture too.
           + view('Duel', [29, 15, -47], [6, 16.5, 23], 67)
           + view('Perfect', [50, 21, -34], [0, 21, 20], 64)
           + view('Death', [32, 22, -32], [0, 26, 30], 68)
           + view('Defence', [23, 11, -38], [1, 17, 24], 80, 0.45)
           + view('Ending', [21, 11, -31], [0, 10.5, 3], 56, 0.7),

  ofChest:: view('Chest', [29, 18, -28], [0, 6.5, 11], 56, 0.8),
}
