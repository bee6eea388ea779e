// Every sound by name: what the sound builder reads.
(import 'effects.libsonnet') + (import 'music.libsonnet')
