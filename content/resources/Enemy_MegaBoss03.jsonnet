(import 'arena/duel.libsonnet')('Yeti', (import 'arena/looks.libsonnet').Yeti)
