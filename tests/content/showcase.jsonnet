local s = import 'lib/shapes.libsonnet';

{
  // Red above green, so that a picture of it shows which way is up.
  Gem: s.model('Gem', s.lathe([[0, -1], [1, 0], [0, 1]], ['#00ff00', '#ff0000'], 6)),
}
