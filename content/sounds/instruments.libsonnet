// The instruments of music and effects; tools/sounds/Recipe.h describes their members.
local partial(ratio, level, damping=0) = { ratio: ratio, level: level, damping: damping };
// Overtones 1, 2, 3, ... at these levels. The higher ones die sooner, as on a string.
local harmonics(levels, damping=0) = std.mapWithIndex(function(i, level) partial(i + 1, level, i * damping), levels);

local base = {
  partials: [],
  noise: 0,
  noiseWidth: 1,
  attack: 0.004,
  decay: 0.2,
  sustain: 0,
  release: 0.08,
  glide: 1,
  glideTime: 0.1,
  vibrato: 0,
  vibratoRate: 5.5,
};

{
  // Struck and plucked.
  marimba: base { partials: [partial(1, 1), partial(4, 0.22, 22), partial(9.9, 0.04, 60)], decay: 0.3, release: 0.2 },
  bell: base { partials: harmonics([1, 0.3, 0.1, 0.07], 3), attack: 0.003, decay: 0.35, release: 0.45 },
  musicBox: base { partials: [partial(1, 1), partial(2, 0.14, 2), partial(5, 0.07, 10)], decay: 0.7, release: 0.7 },
  chime: base { partials: [partial(1, 1), partial(2, 0.18, 12), partial(3, 0.06, 25)], decay: 0.08, release: 0.14 },
  pluck: base { partials: harmonics([1, 0.5, 0.3, 0.17, 0.1, 0.05], 6), decay: 0.2, release: 0.1 },
  metal: base {
    partials: [partial(1, 1), partial(1.51, 0.5, 3), partial(2.76, 0.4, 7), partial(4.07, 0.2, 14)],
    attack: 0.002,
    decay: 0.13,
    release: 0.2,
  },
  wood: base { partials: [partial(1, 1), partial(2.6, 0.35, 50)], noise: 0.15, attack: 0.002, decay: 0.025, release: 0.05 },
  bass: base { partials: harmonics([1, 0.55, 0.3, 0.14, 0.06], 2.5), attack: 0.008, decay: 0.3, sustain: 0.35, release: 0.06 },

  // Held.
  flute: base { partials: harmonics([1, 0.22, 0.1, 0.02]), attack: 0.04, sustain: 0.8, release: 0.14, vibrato: 0.003 },
  reed: base { partials: harmonics([1, 0.1, 0.32, 0.05, 0.13, 0.02, 0.05], 0.6), attack: 0.012, sustain: 0.6, vibrato: 0.003 },
  horn: base { partials: harmonics([1, 0.65, 0.42, 0.25, 0.13, 0.06], 0.3), attack: 0.03, sustain: 0.7, release: 0.14, vibrato: 0.003 },
  // Partials slightly out of tune with each other make it shimmer.
  pad: base {
    partials: [partial(1, 0.8), partial(1.004, 0.3), partial(1.997, 0.25), partial(2.005, 0.12), partial(3, 0.08)],
    attack: 0.25,
    sustain: 1,
    release: 0.4,
  },

  // Drums.
  kick: base { partials: harmonics([1, 0.15], 20), attack: 0.003, decay: 0.08, glide: 0.36, glideTime: 0.025 },
  tom: base { partials: [partial(1, 1), partial(1.6, 0.3, 15)], noise: 0.08, decay: 0.11, glide: 0.68, glideTime: 0.07 },
  snare: base { partials: [partial(0.1, 0.6, 15)], noise: 1, noiseWidth: 1.6, attack: 0.002, decay: 0.05 },
  shaker: base { noise: 1, noiseWidth: 0.6, attack: 0.008, decay: 0.025, release: 0.03 },

  // For effects. `glide` is the factor by which the pitch moves.
  thump(decay):: base { partials: harmonics([1, 0.4, 0.18], 8), attack: 0.003, decay: decay, glide: 0.3, glideTime: decay / 2 },
  burst(decay):: base { noise: 1, noiseWidth: 1.8, decay: decay, release: decay, glide: 0.14, glideTime: decay * 1.2 },
  whoosh(glide, seconds)::
    base { noise: 1, noiseWidth: 0.7, attack: seconds * 0.5, sustain: 1, release: seconds, glide: glide, glideTime: seconds },
  slide(glide, seconds)::
    base { partials: harmonics([1, 0.25, 0.08]), attack: 0.012, decay: seconds, sustain: 0.4, glide: glide, glideTime: seconds },
  growl(glide, seconds):: base {
    partials: harmonics([0.7, 1, 0.8, 0.7, 0.5, 0.35, 0.2, 0.1]),
    noise: 0.3,
    attack: 0.05,
    decay: seconds,
    sustain: 0.4,
    release: seconds / 2,
    glide: glide,
    glideTime: seconds,
    vibrato: 0.07,
    vibratoRate: 23,
  },
  // Rises and falls in a second each, so that overlapping gusts make a steady stream.
  wind: base { noise: 1, noiseWidth: 0.8, attack: 1, sustain: 1, release: 1, vibrato: 0.12, vibratoRate: 0.8 },
}
