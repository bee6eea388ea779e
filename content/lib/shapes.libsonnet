// Shapes, materials and effects in few words. docs/graphics.md shows them in use.
// A trailing `more` object is laid over the result, so every field of the engine's records stays within reach.
local many(value) = if std.isArray(value) then value else [value];
// Colours are '#rrggbb', '#rrggbbaa' or [r, g, b, a], so a list of colours is told by its first element.
local colorList(value) = if std.isArray(value) && !std.isNumber(value[0]) then value else [value];
local radians(degrees) = degrees * 3.14159265358979 / 180;

{
  local s = self,

  // Colours

  rgba(color)::
    local byte(i) = std.parseHex(std.substr(color, 1 + 2 * i, 2)) / 255;
    if std.isString(color) then [byte(0), byte(1), byte(2), if std.length(color) > 7 then byte(3) else 1]
    else (color + [1])[0:4],
  alpha(color, alpha):: s.rgba(color)[0:3] + [alpha],
  mix(from, to, share)::
    local a = s.rgba(from), b = s.rgba(to);
    [a[i] + (b[i] - a[i]) * share for i in [0, 1, 2, 3]],
  lighter(color, share):: s.mix(color, '#ffffff', share),

  // Mesh parts. `color` is one colour, or a list that is laid on in bands from bottom to top.

  local part(shape, color) = { shape: shape, colors: colorList(color) },
  box(size, color, bevel=0):: part('Box', color) { size: size, bevel: bevel },
  sphere(radius, color, detail=2):: part('Sphere', color) { radius: radius, detail: detail },
  cylinder(radius, height, color, sides=10, bevel=0)::
    part('Cylinder', color) { radius: radius, height: height, sides: sides, bevel: bevel },
  cone(radius, height, color, sides=8):: part('Cone', color) { radius: radius, height: height, sides: sides },
  capsule(radius, height, color, sides=8):: part('Capsule', color) { radius: radius, height: height, sides: sides },
  torus(radius, thickness, color, sides=14):: part('Torus', color) { radius: radius, thickness: thickness, sides: sides },
  lathe(profile, color, sides=10):: part('Lathe', color) { points: profile, sides: sides },
  extrusion(outline, depth, color, bevel=0):: part('Extrusion', color) { points: outline, thickness: depth, bevel: bevel },
  tube(path, color, sides=6):: part('Tube', color) { path: path, sides: sides },
  group(parts):: { parts: parts },

  dome(radius, color, sides=10, steps=3)::
    s.lathe([[radius * std.cos(a), radius * std.sin(a)] for a in [radians(90 * i / steps) for i in std.range(0, steps - 1)]]
            + [[0, radius]], color, sides),
  // A flat ring, such as a planet wears.
  ring(inner, outer, height, color, sides=24)::
    local top = height / 2;
    s.lathe([[inner, -top], [outer, -top], [outer, top], [inner, top], [inner, -top]], color, sides),
  star(radius, depth, color, points=5, inner=0.5)::
    local corner(i) =
      local a = radians(180 * i / points), r = radius * (if i % 2 == 0 then 1 else inner);
      [r * std.sin(a), r * std.cos(a)];
    s.extrusion(std.makeArray(2 * points, corner), depth, color, bevel=std.min(depth / 2, radius * inner / 3)),
  // A bent cone: it starts at the origin along +y and curves toward +x by `bend` degrees.
  horn(radius, length, bend, color, sides=6, steps=4)::
    local turn = radians(if bend == 0 then 0.01 else bend), r = length / turn;
    local point(t) = [r * (1 - std.cos(turn * t)), r * std.sin(turn * t), 0, radius * (1 - t * t)];
    s.tube([point(i / steps) for i in std.range(0, steps)], color, sides),
  rock(radius, color, seed=0, detail=1):: s.sphere(radius, color, detail) + s.rough(0.25, seed) + s.speckle(0.06),
  cloud(radius, color='#ffffff', seed=0)::
    local puff(i, x, z, size) = s.sphere(radius * size, color) + s.rough(0.06, seed + i) + { glow: 0.6 }
                                + s.at(radius * x, radius * (size - 0.6) * 0.5, radius * z) + s.scale([1, 0.75, 1]);
    local lean = 0.1 * (seed % 3 - 1);
    s.group([puff(0, 0, 0, 0.6), puff(1, -0.6, lean, 0.42 + lean), puff(2, 0.62, -lean, 0.45 - lean), puff(3, 0.15, 0.45, 0.36)]),

  // Added to a part with +. The first three suit scene objects too.

  at(x, y, z):: { position: [x, y, z] },
  turn(x, y, z):: { rotation: [x, y, z] },
  scale(factor):: { scale: factor },
  mirror:: { mirror: true },
  smooth:: { smooth: true },
  glow:: { glow: 1 },
  taper(top):: { taper: top },
  speckle(amount):: { speckle: amount },
  rough(amount, seed=0, scale=2):: { noise: amount, seed: seed, noiseScale: scale },
  // Lays a list of colours on in patches; with `rough`, the first fills the hollows and the last the peaks.
  patches:: { paint: 'Patches' },

  // Copies of a part, turned about y in even steps.
  around(count, part):: s.group([s.group([part]) + s.turn(0, 360 * i / count, 0) for i in std.range(0, count - 1)]),
  // Stands a part on a ball, its +y pointing outward. Latitude 0, longitude 0 is the side that faces -z.
  onSphere(radius, latitude, longitude, part)::
    s.group([s.group([part]) + s.at(0, radius, 0)]) + s.turn(latitude - 90, -longitude, 0),

  // Assets

  mesh(parts):: { type: 'Mesh', parts: many(parts) },
  material(color='#ffffff', more={}):: { type: 'Material', color: color } + more,
  unlit(color='#ffffff'):: s.material(color, { unlit: true }),
  additive(color='#ffffff'):: s.material(color, { unlit: true, additive: true }),
  icon(model, more={}):: { type: 'ModelSprite', model: model } + more,

  // Components and objects. `shape` is a part, a list of parts, a mesh, or '@path' of a mesh asset.

  local meshOf(shape) = if std.isString(shape) || std.isObject(shape) && 'type' in shape then shape else s.mesh(shape),
  local materialsOf(material) = if material == null then {} else { materials: many(material) },
  renderer(shape, material=null):: { type: 'MeshRenderer', mesh: meshOf(shape) } + materialsOf(material),
  model(name, shape, material=null):: { name: name, components: [s.renderer(shape, material)] },

  spin(x, y, z):: { type: 'SpinAndBob', spin: [x, y, z] },
  bob(height, period=2, phase=0):: { type: 'SpinAndBob', bob: [0, height, 0], period: period, phase: phase },
  trail(width, seconds, color, more={})::
    { type: 'Trail', width: width, seconds: seconds, startColor: color, endColor: s.alpha(color, 0) } + more,
  scenery(shapes, count, size, distance, more={})::
    { type: 'Scenery', meshes: std.map(meshOf, shapes), count: count, size: size, distance: distance } + more,
  palette(top, horizon, bottom, more={}):: { type: 'Palette', horizon: horizon, sky: { top: top, bottom: bottom } } + more,

  // Particles. `lifetime`, `speed` and `size` are a number or [least, greatest].

  local particles(color, lifetime, speed, size) = {
    type: 'ParticleSystem',
    colors: colorList(color),
    lifetime: lifetime,
    speed: speed,
    size: size,
  },
  burst(count, color, lifetime, speed, size)::
    particles(color, lifetime, speed, size) { duration: 0.05, bursts: [{ count: count }] },
  stream(rate, color, lifetime, speed, size):: particles(color, lifetime, speed, size) { looping: true, rate: rate },

  // Added to particles with +.

  madeOf(shape, spin=[-360, 360]):: { mesh: meshOf(shape), facing: 'Tumble', spin: spin },
  discs:: { hardness: 8 },
  streaks(length):: { facing: 'Velocity', lengthScale: length, hardness: 2 },
  shining:: { materials: [s.additive()] },
  fromSphere(radius):: { shape: 'Sphere', radius: radius },
  fromCone(angle, radius=0):: { shape: 'Cone', angle: angle, radius: radius },
  fromRing(radius):: { shape: 'Ring', radius: radius },
  fromBox(size, angle=0):: { shape: 'Box', box: size, angle: angle },
  // Both take values at even steps through a particle's life.
  sizes(values):: { sizeOverLife: [[i / (std.length(values) - 1), values[i]] for i in std.range(0, std.length(values) - 1)] },
  tints(colors)::
    { colorOverLife: { keys: [{ time: i / (std.length(colors) - 1), color: colors[i] } for i in std.range(0, std.length(colors) - 1)] } },
  shrinking:: s.sizes([1, 0.9, 0.6, 0]),
  fading:: s.tints(['#ffffff', '#ffffffc0', '#ffffff00']),
  onDemand:: { playOnEnable: false },

  // An object whose systems wait until it is played, and then play together.
  effect(name, systems):: {
    name: name,
    components: [systems[0] + s.onDemand],
    children: [{ name: name + 'Part%d' % i, components: [systems[i] + s.onDemand] } for i in std.range(1, std.length(systems) - 1)],
  },
}
