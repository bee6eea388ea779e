// The game's name in raised gold letters.
local parts = import 'interface/parts.libsonnet';
local w = import 'lib/widgets.libsonnet';

local letters(name, color, outline, drop) =
  w.paragraph(name, '#Title_01', 70, color) + w.styled({ wrap: false, lineSpacing: 1.1 }) + w.fill(8, 0)
  + w.with([{ type: 'SmoothOutline', effectColor: outline[0], effectDistance: [outline[1], 0], drop: drop }]);

local sparkle(x, y, size, seconds) = w.flatIcon('Sparkle', 'auto_awesome', size) + w.at('center', x, y)
                                     + parts.looping(seconds, [{ scale: 1 }, { scale: 0.2 }]);

w.node('Logo', 330, 96) + w.holding([
  w.group('Name', [
    letters('Edge', w.colors.ink, [w.colors.ink, 7], 8),
    letters('Side', '#e8641c', ['#e8641c', 1], 5),
    letters('Face', w.colors.yellow, [w.colors.yellow, 1], 0),
  ]) + parts.looping(4, [{ rotation: [0, 0, 3] }, { rotation: [0, 0, 1] }]),
  sparkle(146, 34, 28, 2.2),
  sparkle(-148, -22, 20, 1.7),
])
