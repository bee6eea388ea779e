// Animator states and parameters, hashed. The prefixes mark triggers (t_), integers (i_) and booleans (b_).
#pragma once

#include "platform/animation/Animator.h"
#include "schema/UsingEngine.h"

namespace AnimIds {
// States and parameters are hashed to the same type, int, so the compiler accepts one in place of
// the other. Show and t_Show come from different texts and can't stand in for each other.
inline constexpr int DamageGive = AnimHash("DamageGive");
inline constexpr int Dead = AnimHash("Dead");
inline constexpr int Show = AnimHash("Show");
inline constexpr int Hide = AnimHash("Hide");
inline constexpr int Empty = AnimHash("Empty");
inline constexpr int Wasted = AnimHash("Wasted");
inline constexpr int Jump = AnimHash("Jump");
inline constexpr int Fall = AnimHash("Fall");
inline constexpr int FallLoose = AnimHash("FallLoose");
inline constexpr int PreAttack = AnimHash("PreAttack");
// The prefix is part of the hashed text. A trigger renamed in the animator needs its whole text
// changed here, t_ included, while the C++ name has no effect on the hash.
inline constexpr int t_Jump = AnimHash("t_Jump");
inline constexpr int t_Hit = AnimHash("t_Hit");
inline constexpr int t_Landing = AnimHash("t_Landing");
inline constexpr int t_CanAttack = AnimHash("t_CanAttack");
inline constexpr int t_Ground = AnimHash("t_Ground");
inline constexpr int t_PreAttack = AnimHash("t_PreAttack");
// An integer parameter by its prefix, so it takes a number, while the t_ entries around it are
// fired.
inline constexpr int i_Attack = AnimHash("i_Attack");
inline constexpr int t_PlanetLoose = AnimHash("t_PlanetLoose");
inline constexpr int t_Energy = AnimHash("t_Energy");
// The hash is taken from this exact spelling. Changing a letter of the text here alone gives
// another number, which no longer matches the parameter in the animator.
inline constexpr int b_ReternToPreAttack = AnimHash("b_ReternToPreAttack");
inline constexpr int t_StartGame = AnimHash("t_StartGame");
inline constexpr int t_Damaged = AnimHash("t_Damaged");
inline constexpr int t_Destroy = AnimHash("t_Destroy");
inline constexpr int t_Show = AnimHash("t_Show");
inline constexpr int t_Hide = AnimHash("t_Hide");
inline constexpr int t_ShowShop = AnimHash("t_ShowShop");
inline constexpr int t_HideShop = AnimHash("t_HideShop");
inline constexpr int t_Perfect = AnimHash("t_Perfect");
inline constexpr int t_ShowPoints = AnimHash("t_ShowPoints");
inline constexpr int t_GetEnergy = AnimHash("t_GetEnergy");
inline constexpr int t_flash = AnimHash("t_flash");
inline constexpr int t_flashMini = AnimHash("t_flashMini");
inline constexpr int t_Level = AnimHash("t_Level");
}  // namespace AnimIds
