// The enumerations that components and services share. Some are saved as numbers: add new members at the end.
#pragma once

#include "schema/UsingEngine.h"

enum class CompareOp { Undefined, EQ, LE, LT, GE, GT };

// An equipment slot. The head wears the helmet; the other three can be upgraded.
enum class Equip_Group { Undefined, Arm, Shoulder, Leg, Head };

enum class ForceMode2 { Undefined, SetVelocity };

enum class Game_Result { Undefined, Win, Lose, Draw };

// What a tap achieves. Undefined means that no zone of the power bar was under the pointer.
enum class HitResult { Undefined, Regular, Miss, Perfect };

// Key shows the localisation keys themselves.
enum class Lang { Undefined, Key, Eng, Ru, Zh };

// The list that a level comes from. The After levels repeat once the regular ones are used up.
enum class LevelType { Undefined, Regular, Boss, After };

enum class Match_RoundState { Undefined, Reset, WinMatch, WinRound, Lose, Revive };

// Min and Max are only for a player who is alone with that score.
enum class PlayerScoreState { Undefined, Min, Normal, Max };

// The hero's part in the fight. Loose is the fall after a miss, SuperHit a perfect blow.
enum class PlayerState { Undefined, Intro, Fall, PreAttack, Hit, Loose, SuperHit, Stand };

// Where a view lies relative to its parent object.
enum class PosToParent { Undefined, Behind, FrontA, FrontB };

// Whose move it is in the arena.
enum class Turn { Undefined, Player, MegaBoss };
