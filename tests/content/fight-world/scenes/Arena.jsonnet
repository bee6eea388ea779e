local p = import '../parts.libsonnet';

p.level(p.planets(1))
