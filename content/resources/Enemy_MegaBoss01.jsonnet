(import 'arena/duel.libsonnet')('Ogre', (import 'arena/looks.libsonnet').Ogre)
