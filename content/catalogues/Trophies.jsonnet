// Saves count parts and list trophies by their place here, so add new ones at the end.
{ type: 'TrophiesService_SObj', _infos: (import 'trophies/catalogue.libsonnet').rows }
