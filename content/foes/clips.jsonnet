// What every enemy's body and face do. The paths start at the object "Actor" of foes/enemy.libsonnet.
local motion = import 'lib/motion.libsonnet';

local key = motion.key;
local head = 'Figure/Tremble/Head';
local inSockets(part, pose) = { ['%s/Socket%d/%s?' % [head, i, part]]: pose for i in [0, 1, 2] };

local body(pose) = { Figure: pose };
local eyes(scale) = inSockets('Eye', { scale: scale });
local glance(x, y) = inSockets('Eye/Pupil', { position: [x, y, 0] });
local pupils(size) = inSockets('Eye/Pupil', { scale: [size, size, 1] });
local brows(height) = inSockets('Brow', { position: [0, height, 0] });
local mouth(scale) = { [head + '/Jaw/Mouth']: { scale: scale } };
local gasping = { [head + '/Jaw/Mouth']: { active: false }, [head + '/Jaw/Gasp']: { active: true } };
local flash(strength) = { [head]: { flash: [1, 1, 1, strength] } };

local open = [1, 1, 1];
local shut = [1.05, 0.12, 0.8];
local blink(time) = [key(time, eyes(open)), key(time + 0.07, eyes(shut)), key(time + 0.18, eyes(open))];
local fright = gasping + eyes([1.2, 1.25, 1.1]) + pupils(0.55) + brows(6);

local scared(seconds) = motion.clip([
  key(0, fright + body({ scale: [1, 1, 1] })),
  key(0.15, body({ scale: [1.05, 0.92, 1.05] })),
  key(seconds, body({ scale: [1, 1, 1] })),
]);

local burst(swell) = motion.clip([
  key(0, gasping + eyes(shut) + flash(0.15) + body({ scale: [1.1, 0.8, 1.1] })),
  key(0.04, body({ scale: [1.22, 0.66, 1.22] })),
  key(0.09, flash(0.9) + body({ scale: [swell, swell, swell] })),
]);

{
  Idle: motion.clip(
    [
      key(0, body({ scale: [1, 1, 1], rotation: [0, -5, 0] }) + glance(0, 1.5) + brows(0) + mouth(open)),
      key(0.9, glance(0, 1.5)),
      key(1, body({ scale: [1.03, 1.03, 1.03] }) + glance(3, 0.5) + brows(1.5) + mouth([0.92, 1.12, 1])),
      key(1.6, glance(3, 0.5)),
      key(1.7, glance(-3, 0.5)),
      key(2, body({ scale: [1, 1, 1], rotation: [0, 5, 0] }) + brows(-1.5) + mouth([1.06, 0.85, 1])),
      key(2.3, glance(-3, 0.5)),
      key(2.4, glance(0, 1.5)),
      key(3, body({ scale: [1.03, 1.03, 1.03] }) + mouth([0.95, 1.1, 1])),
      key(4, body({ scale: [1, 1, 1], rotation: [0, -5, 0] }) + glance(0, 1.5) + brows(0) + mouth(open)),
    ] + blink(0.5) + blink(2.9),
    loop=true,
  ),

  // At a blow that is on its way. The long one lasts until a perfect dash has reached the next enemy.
  Startled: scared(0.6),
  Terrified: scared(2),

  Flinch: motion.clip([
    key(0, gasping + eyes(shut) + brows(-3) + flash(0.85) + body({ scale: [1.2, 0.72, 1.2], position: [0, -12, 0], rotation: [0, 10, 0] })),
    key(0.16, flash(0) + body({ scale: [0.94, 1.08, 0.94], position: [0, 3, 0], rotation: [0, -8, 0] })),
    key(0.3, body({ scale: [1.04, 0.96, 1.04], position: [0, -1, 0], rotation: [0, 4, 0] })),
    key(0.45, body({ scale: [1, 1, 1], position: [0, 0, 0], rotation: [0, 0, 0] })),
  ]),

  Gloat: motion.cycle(0.32, [
    eyes([1.05, 0.55, 1]) + brows(-2) + mouth([1.15, 1, 1]) + body({ scale: [1.04, 0.96, 1.04], rotation: [-3, 0, 0] }),
    brows(1) + mouth([1.05, 1.4, 1]) + body({ scale: [0.98, 1.04, 0.98], rotation: [4, 0, 0] }),
  ]),

  // For the object "Tremble".
  Wobble: motion.cycle(0.22, [
    { '.': { position: [x, 0, z], rotation: [0, 1.6 * x, 0] } }
    for offset in [[-2.2, 0.6], [1.6, -1], [-1.2, -0.8], [2.2, 1]]
    for x in [offset[0]]
    for z in [offset[1]]
  ]),

  Pop: burst(1.08),
  Explode: burst(1.3),
}
