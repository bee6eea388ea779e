// Names the trophies' resources and lists the catalogue's rows, so that the two cannot drift apart.
local s = import 'lib/shapes.libsonnet';
local figures = import 'trophies/figures.libsonnet';

local partId(figure, i) = 'Trophy_%s_%d' % [figure.name, i + 1];
local indexes(figure) = std.range(0, std.length(figure.parts) - 1);
local icon(path) = s.icon(path, { angle: [12, 18, 0] });

{
  // Each part alone, around its origin and about 6 across, as a chest drops it.
  resources:: {
    local part = figure.parts[i],
    [partId(figure, i)]: s.model('TrophyPart', s.group(part.shapes) { position: [-value for value in part.middle] })
    for figure in figures
    for i in indexes(figure)
  },

  assembled:: { [figure.name]: s.model(figure.name, std.flattenArrays([part.shapes for part in figure.parts])) for figure in figures },

  rows:: [
    {
      Localize_Title: '#Trophy_' + figure.name,
      Localize_Desc: '#Trophy_Desc_' + figure.name,
      Icon: icon('@trophies/assembled/' + figure.name) { size: 384 },
      Parts: [{ Icon: icon('@resources/' + partId(figure, i)), ResId: partId(figure, i) } for i in indexes(figure)],
    }
    for figure in figures
  ],
}
