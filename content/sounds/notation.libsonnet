// Writing notes down. Times are in seconds and frequencies in hertz; tools/sounds/Recipe.h describes the result.
local semitones = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 };
local accidentals = { '#': 1, b: -1 };
local transpose(frequency, steps) = frequency * std.pow(2, steps / 12);

// 'A4', 'F#5' or 'Bb2'; a number is a frequency already.
local hertz(pitch) =
  if std.isNumber(pitch) then pitch else
    local octave = std.codepoint(pitch[std.length(pitch) - 1]) - std.codepoint('0');
    local accidental = if std.length(pitch) == 3 then accidentals[pitch[1]] else 0;
    transpose(440, 12 * (octave - 4) + semitones[pitch[0]] + accidental - semitones.A);

local note(at, length, pitch, level=1) = { at: at, length: length, frequency: hertz(pitch), level: level };
local layer(instrument, notes, level=1, pan=0) = { instrument: instrument, notes: notes, level: level, pan: pan };

// One word for each step: '-' holds the note before it and '.' rests. Gives each note's word, step and length.
local parse(text) =
  local words = std.split(text, ' ');
  local held(i) = if i < std.length(words) && words[i] == '-' then 1 + held(i + 1) else 0;
  [
    { word: words[i], step: i, steps: 1 + held(i + 1) }
    for i in std.range(0, std.length(words) - 1)
    if words[i] != '-' && words[i] != '.'
  ];

{
  note:: note,
  layer:: layer,

  // A layer of one note.
  hit(instrument, pitch, length, level=1, at=0):: layer(instrument, [note(at, length, pitch)], level),

  // A layer of notes in even steps, such as 'C5 E5 G5 - -'.
  run(instrument, text, step, level=1, at=0, pan=0)::
    layer(instrument, [note(at + n.step * step, n.steps * step, n.word) for n in parse(text)], level, pan),

  // A layer of notes that sound together.
  chord(instrument, text, length, level=1, at=0)::
    layer(instrument, [note(at, length, n.word) for n in parse(text)], level),

  // A sound that plays once, as long as its notes and their reverberation last.
  effect(loudness, layers, reverb=0.2):: {
    local ends = [n.at + n.length + l.instrument.release for l in layers for n in l.notes],
    seconds: std.foldl(std.max, ends, 0) + reverb,
    loop: false,
    loudness: loudness,
    reverb: reverb,
    layers: layers,
  },

  loop(loudness, seconds, layers, reverb=0.2)::
    { seconds: seconds, loop: true, loudness: loudness, reverb: reverb, layers: layers },

  // A piece with one chord, such as 'C' or 'F#m', for each bar. Its methods make layers; a step is half a beat.
  score(beatsPerMinute, beatsPerBar, chordNames):: {
    local step = 30 / beatsPerMinute,
    local stepsPerBar = 2 * beatsPerBar,
    local chords = [
      local minor = std.endsWith(name, 'm');
      {
        root: hertz((if minor then name[:std.length(name) - 1] else name) + '2'),
        intervals: { '1': 0, '3': if minor then 3 else 4, '5': 7, '8': 12 },
      }
      for name in std.split(chordNames, ' ')
    ],
    local bars = std.range(0, std.length(chords) - 1),
    // Notes off the beat are a little softer, as a player would have them.
    local place(bar, n, pitch, level=1) =
      note((bar * stepsPerBar + n.step) * step, (n.steps - 0.15) * step, pitch, level * [1, 0.8][n.step % 2]),
    local parseBar(text) =
      assert std.length(std.split(text, ' ')) == stepsPerBar : 'The bar "%s" has the wrong length' % text;
      parse(text),
    // The same pitch in the octave that begins at `lowest`.
    local above(frequency, lowest) =
      transpose(frequency, 12 * std.ceil(std.log(hertz(lowest) / frequency) / std.log(2) - 0.01)),

    seconds: std.length(chords) * stepsPerBar * step,

    // One text of pitches for each bar, from the bar `from`.
    melody(instrument, texts, level, from=0, shift=0, pan=0):: layer(instrument, [
      place(from + i, n, transpose(hertz(n.word), shift))
      for i in std.range(0, std.length(texts) - 1)
      for n in parseBar(texts[i])
    ], level, pan),

    // The same figure on every chord: 1 is its root, at or above `lowest`, and 3, 5 and 8 are its other notes.
    figure(instrument, text, lowest, level, pan=0)::
      local figure = parseBar(text);
      layer(instrument, [
        place(bar, n, transpose(above(chords[bar].root, lowest), chords[bar].intervals[n.word]))
        for bar in bars
        for n in figure
      ], level, pan),

    // Whole chords in the rhythm of the x's, kept within one octave so that their notes move little.
    harmony(instrument, text, lowest, level, pan=0)::
      local rhythm = parseBar(text);
      layer(instrument, [
        place(bar, n, above(transpose(chords[bar].root, chords[bar].intervals[degree]), lowest))
        for bar in bars
        for n in rhythm
        for degree in ['1', '3', '5']
      ], level, pan),

    // The bars of strong (x) and weak (o) strokes repeat through the piece.
    drum(instrument, pitch, texts, level, pan=0)::
      local rhythms = std.map(parseBar, texts);
      layer(instrument, [
        place(bar, n, pitch, { x: 1, o: 0.55 }[n.word])
        for bar in bars
        for n in rhythms[bar % std.length(rhythms)]
      ], level, pan),
  },
}
