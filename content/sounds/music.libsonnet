// The music. Each piece ends on the chord that leads back to its first.
local i = import 'instruments.libsonnet';
local n = import 'notation.libsonnet';

{
  // The menu: an easy stroll in C major.
  Music_Intro:
    local s = n.score(104, 4, 'C G Am F C G F G Am Em F C Dm G C G');
    local verse = [
      'E5 - G5 - C6 - G5 E5',
      'D5 - G5 - B5 - - .',
      'C5 - E5 - A5 - G5 E5',
      'F5 - A5 G5 F5 - - .',
      'E5 - G5 - C6 - D6 C6',
      'B5 - G5 - D5 - E5 F5',
      'A5 - F5 - C5 - F5 A5',
      'G5 - - - . . E5 G5',
    ];
    local answer = [
      'A5 - - B5 C6 - A5 -',
      'G5 - - E5 B4 - E5 G5',
      'F5 - - G5 A5 - C6 A5',
      'G5 - - - E5 - C5 E5',
      'D5 - F5 - A5 - G5 F5',
      'D5 - G5 - B5 - A5 B5',
      'C6 - G5 E5 C5 - - .',
      '. . B4 - D5 - F5 -',
    ];
    n.loop(-23, s.seconds, [
      s.melody(i.marimba, verse + answer, 0.9, pan=0.1),
      s.melody(i.flute, answer, 0.25, from=8, shift=-12, pan=-0.2),
      s.harmony(i.pluck, '. . x . . x . x', 'G3', 0.2, pan=-0.4),
      s.harmony(i.pad, 'x - - - - - - -', 'E3', 0.1, pan=0.3),
      s.figure(i.bass, '1 - - 1 5 - 1 .', 'E2', 0.55),
      s.drum(i.kick, 150, ['x . . . x . . .', 'x . . o x . . .'], 0.55),
      s.drum(i.wood, 900, ['. . x . . . x .'], 0.2, pan=-0.2),
      s.drum(i.shaker, 6000, ['o x o x o x o x'], 0.09, pan=0.4),
    ], 0.45),
  Music_MainTheme001: self.Music_Intro,

  // The dive: quick and bright, in D major with a flat seventh, pushing ahead of the beat.
  Music_Level:
    local s = n.score(138, 4, 'D D C G D D C A Bm G D A Bm G Em A');
    local verse = [
      'D5 - . A4 - . D5 E5',
      'F#5 - . E5 D5 - A4 .',
      'C5 - . G4 - . C5 E5',
      'D5 - - B4 G4 - . .',
      'D5 - . A4 - . D5 E5',
      'F#5 - . G5 A5 - F#5 .',
      'G5 - . E5 - . C5 D5',
      'E5 - - - . A4 C#5 E5',
    ];
    local chorus = [
      'F#5 - - D5 - - B4 -',
      'G5 - - D5 - - B4 -',
      'A5 - - F#5 - - D5 F#5',
      'E5 - - - - . E5 .',
      'F#5 - - B5 - - F#5 -',
      'G5 - - B5 - - A5 G5',
      'G5 - E5 - B4 - D5 -',
      'C#5 - E5 - A4 - B4 C#5',
    ];
    n.loop(-24, s.seconds, [
      s.melody(i.reed, verse + chorus, 0.5),
      s.melody(i.bell, chorus, 0.13, from=8, shift=12, pan=0.4),
      s.figure(i.pluck, '1 5 8 1 5 8 3 5', 'G3', 0.3, pan=-0.45),
      s.harmony(i.pad, 'x - - - - - - -', 'F#3', 0.11, pan=0.35),
      s.figure(i.bass, '1 . 1 8 . 1 8 5', 'D2', 0.6),
      s.drum(i.kick, 155, ['x . x . x . x .'], 0.65),
      s.drum(i.snare, 2000, ['. . x . . . x .', '. . x . . . x .', '. . x . . . x .', '. . x . . o x x'], 0.25, pan=-0.1),
      s.drum(i.shaker, 6500, ['o x o x o x o x'], 0.12, pan=0.4),
    ], 0.3),

  // The boss: low horns over a pounding bass, in E minor, with half steps for menace.
  Music_Boss:
    local s = n.score(152, 4, 'Em Em C B Em Em F B Am Em C B Am C B B');
    local threat = [
      'E4 - - E4 G4 - B4 -',
      'Bb4 - B4 - G4 - E4 .',
      'E4 - - E4 G4 - C5 -',
      'B4 - - - F#4 - D#4 .',
      'E4 - - E4 G4 - B4 -',
      'E5 - D5 - B4 - G4 .',
      'A4 - - C5 A4 - F4 -',
      'F#4 - - - B4 - - .',
    ];
    local fight = [
      'C5 - - B4 A4 - E5 -',
      'B4 - - A4 G4 - E4 -',
      'G4 - C5 - E5 - G5 -',
      'F#5 - - - D#5 - B4 .',
      'E5 - - D5 C5 - A4 -',
      'E5 - - D5 C5 - G4 -',
      'F#4 - B4 - D#5 - F#5 -',
      'B4 . B4 . A4 G4 F#4 D#4',
    ];
    n.loop(-23, s.seconds, [
      s.melody(i.horn, threat + fight, 0.5, pan=0.1),
      s.melody(i.horn, fight, 0.22, from=8, shift=-12, pan=-0.3),
      s.harmony(i.pluck, 'x . . x . . x .', 'E3', 0.28, pan=-0.4),
      s.figure(i.marimba, '8 5 3 5 8 5 3 5', 'A4', 0.12, pan=0.5),
      s.figure(i.bass, '1 1 8 1 1 8 1 5', 'B1', 0.65),
      s.drum(i.kick, 150, ['x . . x . . x .'], 0.7),
      s.drum(i.tom, 170, ['. . . . . . . o', '. . . . . o . x', '. . . . . . . o', '. o x . x o x x'], 0.5, pan=0.25),
      s.drum(i.snare, 1700, ['. . . . x . . .'], 0.3),
      s.drum(i.shaker, 5500, ['x o o x o o x o'], 0.09, pan=-0.4),
    ], 0.35),

  // The second chance: a slow music-box waltz in A minor, over a heartbeat and a clock.
  Music_Revive:
    local s = n.score(84, 3, 'Am F C E Am Dm E E F Dm Am E');
    n.loop(-25, s.seconds, [
      s.melody(i.musicBox, [
        'E5 - A5 - C6 B5',
        'A5 - - - F5 -',
        'G5 - E5 - C5 D5',
        'E5 - - - B4 -',
        'E5 - A5 - C6 E6',
        'D6 - - C6 A5 -',
        'B5 - G#5 - E5 F5',
        'E5 - - - . .',
        'C6 - - A5 F5 -',
        'A5 - - F5 D5 -',
        'E5 - C5 - A4 C5',
        'B4 - - - G#4 -',
      ], 0.65, pan=0.15),
      s.figure(i.marimba, '1 5 8 5 3 5', 'E3', 0.25, pan=-0.35),
      s.harmony(i.pad, 'x - - - - -', 'G#3', 0.12, pan=0.2),
      s.figure(i.bass, '1 - - - - -', 'D2', 0.5),
      s.drum(i.kick, 130, ['x o . . . .'], 0.55),
      s.drum(i.wood, 1300, ['. . x . o .'], 0.12, pan=0.5),
    ], 0.7),
}
