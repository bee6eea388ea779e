// The older game's loading screen. Its palette stays for the whole run, so that a reload keeps the level's colours.
local s = import 'lib/shapes.libsonnet';
local w = import 'lib/widgets.libsonnet';
local sets = import 'older/colors.libsonnet';

{
  objects: [
    // The top and bottom only shade the middle, and so suit every colour set.
    { name: 'Sky', components: [s.palette('#2450d878', sets[0].sky, '#ffffff80', { fogFreeDistance: 150 })] },
    w.canvas('Loading', [
      w.box('Cover', w.colors.ink) + w.fill(),
      w.label('Name', 'Arvend', 72, w.colors.yellow) + w.at('center', 0, 50),
      w.slider('Progress') + w.at('center', 0, -40),
    ]) + w.with([{ type: 'legacy.LevelLoader', _progress: 'Progress' }]),
  ],
}
