local p = import '../parts.libsonnet';

// As the first level, it loses its first planet.
p.level(p.planets(5))
