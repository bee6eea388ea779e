(import 'hero/look.libsonnet')('Girl')
