// Shown over the first fight, while time stands still. It takes no presses: the tap that ends it is a real blow.
local parts = import 'interface/parts.libsonnet';
local powerBar = import 'interface/power_bar.libsonnet';
local e = import 'lib/events.libsonnet';
local n = import 'lib/navigation.libsonnet';
local w = import 'lib/widgets.libsonnet';
local c = import 'lib/wiring.libsonnet';

local hint = w.card('Hint', [
               w.icon('Finger', 'touch_app', 44) + w.at('left', 12) + parts.looping(0.9, [{ scale: 1.1 }, { scale: 0.85 }]),
               w.label('Words', '#Tut_Aim_Green', 23) + w.fill(62, 6, 14, 6) + w.wrapped,
             ], w.colors.panel) + w.styled({ borderWidth: 4 }) + n.popping()
             // On a wide screen it keeps to the side, clear of the enemy.
             + w.size(256, 92) + w.at('bottom', -256, 150) + w.portrait(w.size(410, 56) + w.at('bottom', 0, 190 + powerBar.portraitLift));

local arrow = w.icon('Arrow', 'play_arrow', 60, w.colors.green) + w.at('bottom', 0, 160)
              + w.portrait(w.at('bottom', 0, 178 + powerBar.portraitLift) + w.pivot('center')) + w.pivot('center')
              + w.turned(-90) + parts.looping(0.7, [{ position: [0, 5, 0] }, { position: [0, -5, 0] }]);

n.view('Tutorial', [hint, arrow], hide=n.fade(0.1))
+ w.with([e.onTap([c.command('TutFinished', { _value: true }), c.goTo('Game')])])
