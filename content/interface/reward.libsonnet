// A heap of coins in front of turning rays, for windows that pay. It is 200 across.
local parts = import 'interface/parts.libsonnet';
local w = import 'lib/widgets.libsonnet';

local coin(size, x, y, degrees) = w.coin(size=size) + w.at('center', x, y) + w.turned(degrees);

w.node('Reward', 200) + w.holding([
  parts.rays,
  w.group('Heap', [coin(58, -44, -12, 18), coin(58, 44, -12, -18), coin(88, 0, 4, 0)])
  + parts.looping(1.6, [{ scale: 1 }, { scale: 1.06 }]),
])
