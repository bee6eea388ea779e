(import '../levels/level.libsonnet')()
