// Arm, shoulder and leg pieces, from the first tier to the last. Each is built for the right side, about its joint.
local rig = import 'hero/rig.libsonnet';
local s = import 'lib/shapes.libsonnet';

local gold = '#ffc93c';

// `spike` is how far a tier's points stand out; each tier also keeps the ornaments of the ones before.
local tiers = [
  { main: '#a8693a', trim: '#fff3dc', gem: null, spike: 0 },
  { main: '#b4c4dc', trim: '#66789c', gem: null, spike: 0.7 },
  { main: gold, trim: '#e8353f', gem: '#ff5a6e', spike: 1 },
  { main: '#7fe3ff', trim: '#f4f7ff', gem: '#3f8cff', spike: 1.5 },
  { main: '#3a2c55', trim: '#ff7b2e', gem: '#ffd84d', spike: 1.9 },
  { main: '#22b573', trim: gold, gem: '#c9ffd9', spike: 1.9 },
  { main: '#9a4dff', trim: '#ffd6f5', gem: '#5ff0ff', spike: 2 },
  { main: '#f7f9ff', trim: gold, gem: '#ff3d8b', spike: 2.1 },
];

local when(condition, parts) = if condition then parts else [];
local gem(tier, x, y, z) = when(tier.gem != null, [s.sphere(0.32, tier.gem, 1) + s.glow + s.at(x, y, z)]);
local spike(tier, share=1) = s.horn(0.3, tier.spike * share, -25, tier.trim, 5, 2);

local gauntlet(tier) = [
  s.cylinder(0.7, 1.1, tier.main, 8, 0.08) + s.taper([1.25, 1.25]) + s.at(0, -0.5, 0),
  s.torus(0.82, 0.34, tier.trim, 8) + s.at(0, 0.02, 0),
  s.torus(0.68, 0.22, tier.trim, 8) + s.at(0, -1, 0),
] + when(tier.spike > 0, [
  rig.fist(tier.main, 1.2),
  spike(tier, 0.8) + s.at(0.7, -0.5, 0) + s.turn(0, 0, -70),
]) + gem(tier, 0.68, -1.35, 0);

local pauldron(tier) = [
  s.group([
    s.dome(1.15 + 0.1 * tier.spike, tier.main, 8),
    s.torus(1.15 + 0.1 * tier.spike, 0.34, tier.trim, 8),
  ] + when(tier.spike > 0, [
    s.cylinder(1.1, 0.55, tier.main, 8) + s.at(0.25, -0.4, 0),
    spike(tier) + s.at(0, 1.05, 0),
  ]) + when(tier.spike > 1, [
    s.around(2, spike(tier, 0.6) + s.at(0, 0.8, 0.7) + s.turn(40, 0, 0)),
  ]) + gem(tier, 0, 0.5, 1.12) + gem(tier, 0, 0.5, -1.12)) + s.at(0.15, 0.1, 0) + s.turn(0, 0, -32),
];

local boot(tier) = [
  s.cylinder(0.7, 1, tier.main, 8) + s.taper([1.12, 1.12]) + s.at(0, -0.6, 0),
  s.torus(0.75, 0.38, tier.trim, 8) + s.at(0, -0.12, 0),
  s.box([1.42, 0.85, 2.1], tier.main, 0.25) + s.at(0, -1.24, 0.32),
] + when(tier.spike > 0, [
  s.sphere(0.5, tier.main, 1) + s.at(0, 0.05, 0.62),
  s.box([1.5, 0.6, 0.7], tier.trim, 0.2) + s.at(0, -1.36, 1.1),
]) + when(tier.spike > 1, [
  s.extrusion([[0, 0], [0.3, 0.8], [0.6 + 0.3 * tier.spike, 1.3], [0.8, 0.2]], 0.16, tier.trim) + s.at(0.7, -0.9, 0) + s.turn(0, 60, 0) + s.mirror,
]) + gem(tier, 0, -0.6, 0.72);

{
  Arm: std.map(gauntlet, tiers),
  Shoulder: std.map(pauldron, tiers),
  Leg: std.map(boot, tiers),
}
