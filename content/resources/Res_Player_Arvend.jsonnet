(import 'hero/look.libsonnet')('Arvend')
