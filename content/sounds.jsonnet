// The clips, '@sounds/<name>': one for each recipe.
local recipes = import 'sounds/recipes.libsonnet';

{ [name]: { type: 'AudioClip', seconds: recipes[name].seconds } for name in std.objectFields(recipes) }
