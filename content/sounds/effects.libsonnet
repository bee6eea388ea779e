// The effects. The first figure of each is its loudness in decibels: what is heard often is softer than what is rare.
local i = import 'instruments.libsonnet';
local n = import 'notation.libsonnet';
local effect = n.effect, hit = n.hit, run = n.run, chord = n.chord;

// A blow on something of this pitch, which rings for about so long.
local impact(pitch, decay, at=0) = [
  hit(i.thump(decay), pitch, decay * 4, at=at),
  hit(i.burst(decay * 0.6), pitch * 9, decay * 2.5, 0.55, at),
];

local explosion(pitch, decay, at=0) = [
  hit(i.thump(decay * 0.7), pitch, decay * 3, 0.9, at),
  hit(i.burst(decay), pitch * 10, decay * 3.5, 0.8, at),
];

// Pieces that clatter down, unevenly and ever softer.
local debris(pitch, count, at) = [
  n.layer(i.wood, [
    n.note(at + k * 0.055 + k * k % 5 * 0.008, 0.06, pitch * (1 + k * 7 % 5 * 0.17), 1 - k / count)
    for k in std.range(side, count - 1)
    if k % 2 == side
  ], 0.22, side - 0.5)
  for side in [0, 1]
];

local sparkle(at, level=0.25) = [run(i.chime, 'A5 D6 E6 A6 E6 A6', 0.055, level, at, pan=0.2)];
local rise(glide, seconds, level=1) = [hit(i.whoosh(glide, seconds), 350, seconds * 0.6, level)];
local praise(text) = effect(-21, [run(i.bell, text, 0.06)], 0.35);

// Four seconds of rushing air around this pitch.
local stream(pitch, level=1) = [
  n.layer(i.wind, [n.note(second + side / 2, 1, pitch * (1 + 0.05 * second + 0.02 * side)) for second in [0, 1, 2, 3]], level, side - 0.5)
  for side in [0, 1]
];

{
  // The hero.
  Player_Start: effect(-19, rise(6, 0.35) + [hit(i.slide(2.6, 0.15), 'D4', 0.2, 0.6)]),
  Player_Dash: effect(-24, rise(5, 0.16), 0.1),
  Player_Landing: effect(-19, impact(170, 0.09) + debris(500, 4, 0.08)),
  Player_AtFinish: effect(-19, rise(4, 0.3, 0.4) + [run(i.bell, 'D5 A5 D6 - -', 0.09, at=0.1)], 0.4),
  Player_DeathFall: effect(-21, [hit(i.slide(0.22, 0.9) { vibrato: 0.025, release: 0.4 }, 'A5', 0.9), hit(i.whoosh(0.4, 0.7), 1100, 0.6, 0.25)]),
  Player_DeathExplode: effect(-17, explosion(160, 0.24) + debris(420, 8, 0.15), 0.35),
  Player_Dead_AtEnemy: effect(-18, impact(210, 0.1) + [hit(i.slide(0.4, 0.25) { vibrato: 0.05, vibratoRate: 12 }, 'E4', 0.4, 0.5, 0.05)]),
  Player_Dead_AtBoss: effect(-17, impact(160, 0.16) + [hit(i.metal, 'G3', 0.4, 0.4), hit(i.slide(0.35, 0.35), 'C4', 0.55, 0.5, 0.08)], 0.35),

  // Blows and the power bar.
  Hit_Miss: effect(-21, [hit(i.whoosh(0.35, 0.18), 1300, 0.1, 0.5), run(i.reed { glide: 0.92 }, 'Eb4 Bb3 -', 0.11, 0.8, 0.03)], 0.1),
  Hit_Regular: effect(-19, impact(290, 0.07) + [hit(i.metal, 'D5', 0.15, 0.2)], 0.15),
  Hit_Perfect_Series: effect(-20, impact(340, 0.05) + [hit(i.chime, 'A5', 0.12, 0.55)], 0.15),
  Hit_Perfect_Long: effect(-17, impact(290, 0.11) + rise(7, 0.45, 0.22) + [run(i.bell, 'D5 A5 D6 - - -', 0.06, 0.35)], 0.4),
  Bar_Show: effect(-27, [hit(i.slide(1.5, 0.05), 'D5', 0.08)], 0.15),
  Bar_Tap: effect(-25, [hit(i.wood, 'A5', 0.06), hit(i.chime, 'A4', 0.08, 0.6)], 0.1),

  // Enemies.
  Enemy_Dead: effect(-19, explosion(220, 0.12) + debris(620, 7, 0.07)),
  Boss_IntroBegin: effect(-18, [hit(i.growl(0.8, 0.7), 'E2', 0.9, 0.45), chord(i.horn, 'E3 B3', 0.9, 0.3), run(i.tom, 'E3 E3 B2 -', 0.16)], 0.45),
  Boss_DamageTake: effect(-19, impact(220, 0.09) + [hit(i.growl(0.7, 0.2), 'B2', 0.18, 0.25, 0.03)]),
  Boss_Dead: effect(-16, explosion(190, 0.13) + explosion(140, 0.33, 0.22) + debris(400, 12, 0.35) + [hit(i.growl(0.45, 0.7), 'B2', 0.8, 0.25)], 0.45),
  MegaBoss_HitGround: effect(-17, explosion(130, 0.24) + debris(280, 9, 0.12), 0.4),
  MegaBoss_DamageTake: effect(-18, impact(180, 0.11) + [hit(i.growl(0.75, 0.3), 'E2', 0.25, 0.3, 0.04)], 0.3),
  MegaBoss_DamageTake2: effect(-18, impact(200, 0.11) + [hit(i.metal, 'B3', 0.3, 0.3), hit(i.growl(0.65, 0.3), 'A2', 0.3, 0.3, 0.04)], 0.3),
  MegaBoss_Dead: effect(
    -15,
    explosion(200, 0.12) + explosion(170, 0.14, 0.25) + explosion(125, 0.45, 0.55) + debris(330, 16, 0.7) + [hit(i.growl(0.5, 1), 'G2', 1.2, 0.3)],
    0.5
  ),

  // Rewards.
  Coin_Collect: effect(-27, [run(i.chime, 'A5 E6 -', 0.05)], 0.1),
  Gift_Coin001: effect(-22, [run(i.chime, 'D6 A5 E6 D6 F#6 E6 A6 -', 0.06)], 0.3),
  Chest_Dead: effect(-18, impact(260, 0.07) + debris(450, 6, 0.03) + sparkle(0.16, 0.4), 0.35),
  Player_Equip_Upgrade: effect(-20, [hit(i.metal, 'G4', 0.2), run(i.bell, 'C5 G5 C6 -', 0.07, 0.7, 0.1)], 0.3),
  Achieve_Claim: effect(-19, [run(i.bell, 'G5 C6 E6 G6 - -', 0.08), chord(i.marimba, 'C4 G4 E5', 0.5, 0.4, 0.24)], 0.4),
  Helmet_Open: effect(-19, rise(6, 0.3, 0.3) + [run(i.bell, 'C5 E5 G5 B5 D6 G6 - -', 0.07, 0.7), chord(i.pad, 'C4 G4 E5', 0.8, 0.3, 0.15)], 0.5),
  Trophies_Fold: effect(-20, [run(i.wood, 'G4 C5', 0.09, 1.4), chord(i.bell, 'E5 G5 C6', 0.4, 0.35, 0.2)], 0.35),
  Level_Win: effect(-17, [
    run(i.horn, 'C4 E4 G4 C5 - G4 A4 B4 C5 - - - - -', 0.11),
    run(i.bell, 'C5 E5 G5 C6 - G5 A5 B5 C6 - - - - -', 0.11, 0.45, pan=0.3),
    chord(i.horn, 'C3 E4 G4', 0.7, 0.4, 0.88),
    run(i.tom, 'C3 . . G3 . . . . C3 -', 0.11, 0.7),
  ], 0.5),
  Level_Lose: effect(-20, [run(i.flute, 'E5 - D5 - C5 - B4 - A4 - - - -', 0.12), chord(i.pad, 'A2 E3 C4', 0.7, 0.4, 0.85)], 0.5),

  // The interface.
  Ui_ButtonClick: effect(-27, [hit(i.slide(1.5, 0.02) { attack: 0.003, sustain: 0, release: 0.03 }, 'C5', 0.05)], 0.05),
  Shop_Select: effect(-24, [run(i.marimba { decay: 0.1 }, 'G5 C6', 0.06)], 0.1),
  Shop_NoMoney: effect(-23, [run(i.reed { release: 0.04 }, 'Bb3 . G3 - -', 0.06)], 0.1),
  FortuneWheel_Finish: effect(-19, [run(i.bell, 'C6 G5 C6 G5 C6 E6 - - -', 0.08), chord(i.horn, 'C4 E4 G4', 0.4, 0.3, 0.4)], 0.4),

  // Only in the older game.
  Energy_Collect: effect(-25, [hit(i.slide(2, 0.06), 'A4', 0.1), hit(i.chime, 'A5', 0.1, 0.5, 0.07)], 0.15),
  Energy_Full: effect(-19, [hit(i.slide(4, 0.25) { vibrato: 0.02, vibratoRate: 14 }, 'D4', 0.45, 0.6)] + sparkle(0.3, 0.6), 0.4),
  Hammer_PickUp: effect(-20, [hit(i.metal, 'A4', 0.3), run(i.horn, 'D4 A4 - -', 0.09, 0.5, 0.06)], 0.3),
  Hammer_Swing: effect(-21, [hit(i.whoosh(4, 0.24), 200, 0.15)], 0.15),
  Hammer_Hit: effect(-17, impact(210, 0.12) + [hit(i.metal, 'D4', 0.45, 0.55)], 0.3),
  Level_Ring: effect(-21, rise(5, 0.3, 0.5) + [chord(i.bell, 'D5 A5 E6', 0.5, 0.5, 0.12)], 0.5),
  Perfect_Score1: praise('D5 F#5 A5 -'),
  Perfect_Score2: praise('F#5 A5 D6 -'),
  Perfect_Score3: praise('A5 D6 F#6 -'),
  Fall_Perfect: n.loop(-28, 4, stream(900)),
  Fall_Hammer: n.loop(-28, 4, stream(330) + [n.layer(i.whoosh(2.5, 0.2), [n.note(k / 2, 0.12, 300) for k in std.range(0, 7)], 1.2)]),
  Fall_Death: n.loop(-28, 4, stream(480) + [n.layer(i.slide(0.5, 1) { attack: 0.5, release: 1 }, [n.note(at, 1.5, 'A4') for at in [0, 2]], 0.8)]),
  Fall_Energy: n.loop(-26, 4, stream(1200, 0.6) + [run(i.chime, 'D5 A5 D6 A5 E5 A5 E6 A5', 0.125, 1.5, second) for second in [0, 1, 2, 3]]),
}
