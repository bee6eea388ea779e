// What hides the change of level. "Fade" closes slowly after a win or a skip, and the game opens it again; "Curtain" is
// the graph's own, and is there at once, since a lost level is unloaded without warning.
local n = import 'lib/navigation.libsonnet';
local w = import 'lib/widgets.libsonnet';

w.group('Fades', [
  n.view('Fade', [w.dim(alpha=1)], show=n.fade(0.4), hide=n.fade(0.45)),
  n.view('Curtain', [w.dim(alpha=1)], show=n.instant, hide=n.fade(0.45)),
])
