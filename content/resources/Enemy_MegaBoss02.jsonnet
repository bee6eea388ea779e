(import 'arena/duel.libsonnet')('Cyclops', (import 'arena/looks.libsonnet').Cyclops)
