(import 'hero/look.libsonnet')('Minotaur')
