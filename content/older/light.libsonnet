// The older game's sun. Its light turns with the camera, which sees the island nearly level from the front but looks
// steeply down on the planets in a fight, so each has its own aim; the island's burst hides the change between them.
// The sun is brighter and the sky's light dimmer than elsewhere, since a shadow takes away only the sun's.
local lighting(from) = {
  type: 'Palette',
  lighting: { from: from, color: '#a8a286', ambientUp: '#8a8ea3', ambientDown: '#70688a' },
};

{
  // The shadows reach the planets of a fight, which the camera frames from farther off as they grow.
  sun: { name: 'Sun', components: [{ type: 'DirectionalLight', shadows: true, shadowStrength: 0.9, shadowDistance: 200 }] },
  // High on the left and a little from behind: what stands on the island throws its shadow forward and to the right,
  // onto the ground in view, rather than behind itself.
  island: lighting([-0.62, 0.76, 0.04]),
  // Low on the left and from the camera's side: what faces the camera is lit, and the planet's relief throws its
  // shadows across it.
  fight: lighting([-0.85, 0.35, -0.4]),
}
