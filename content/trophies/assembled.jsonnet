// The whole trophies, for their pictures.
(import 'trophies/catalogue.libsonnet').assembled
