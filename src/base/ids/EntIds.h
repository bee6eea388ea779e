// The names of entity prototypes, and the kinds that their components hold as text.
#pragma once

#include <string_view>

// The prototypes of the entity factory.
namespace EntIds {
// The text is the word itself, not a zero-length string, so a test for emptiness doesn't catch it.
// It is missing from Ids below but opens LevelItems.
inline constexpr char Undefined[] = "Undefined";
inline constexpr char Empty[] = "Empty";
inline constexpr char Player[] = "Player";
inline constexpr char Player_Bot[] = "Player_Bot";
inline constexpr char Level_Timer[] = "Level_Timer";
inline constexpr char RoomObj001[] = "RoomObj001";
inline constexpr char RoomObj_SwitchColorFx[] = "RoomObj_SwitchColorFx";
inline constexpr char RoundIntroUi[] = "RoundIntroUi";
inline constexpr char Round_WinFx[] = "Round_WinFx";
inline constexpr char Camera[] = "Camera";
// The entities tell two camera targets apart, while PrefabIds has one CamTarget. The template's
// name therefore can't be had by reusing the entity's text.
inline constexpr char CamTargetBottom[] = "CamTargetBottom";
inline constexpr char CamTargetTop[] = "CamTargetTop";
inline constexpr char CountPoint[] = "CountPoint";
inline constexpr char MapStartPoint[] = "MapStartPoint";
inline constexpr char DeathPoint[] = "DeathPoint";
inline constexpr char MapHeightPoint[] = "MapHeightPoint";
inline constexpr char MapPivot001[] = "MapPivot001";
// Differs from MapPivot001 by the last letter only, and PrefabIds has no template with the N. The
// same goes for MapSlot001N.
inline constexpr char MapPivot001N[] = "MapPivot001N";
inline constexpr char MapSlot001[] = "MapSlot001";
inline constexpr char MapSlot001N[] = "MapSlot001N";
inline constexpr char SpawnPoint[] = "SpawnPoint";
inline constexpr char LevelBase001[] = "LevelBase001";
inline constexpr char Coin001[] = "Coin001";
inline constexpr char Coin002[] = "Coin002";
inline constexpr char TrophyPart001[] = "TrophyPart001";
inline constexpr char Projectile001[] = "Projectile001";
inline constexpr char Projectile001_Enemy[] = "Projectile001_Enemy";
inline constexpr char Projectile001_Swap[] = "Projectile001_Swap";
inline constexpr char Projectile_HitEnemyFx[] = "Projectile_HitEnemyFx";
inline constexpr char Projectile_HitGroundFx[] = "Projectile_HitGroundFx";
inline constexpr char Enemy001[] = "Enemy001";
inline constexpr char Enemy002[] = "Enemy002";
inline constexpr char Enemy_Chest001[] = "Enemy_Chest001";
inline constexpr char Enemy_Boss001[] = "Enemy_Boss001";
// ResIds names its mega boss template Enemy_MegaBoss02, so the two texts differ. Enemy_Chest001,
// by contrast, is spelled alike in both tables.
inline constexpr char Enemy_MegaBoss001[] = "Enemy_MegaBoss001";
inline constexpr char EquipEnt001[] = "EquipEnt001";
// PrefIds has a save key with this text. This one names a prototype and may change without
// touching the save format, but the key may not.
inline constexpr char Equip_Head[] = "Equip_Head";
inline constexpr char Spawner001[] = "Spawner001";
inline constexpr char ScorePointFx001[] = "ScorePointFx001";

// Leaves out Undefined, Projectile001_Enemy, EquipEnt001, Equip_Head and ScorePointFx001, so -1
// from IndexOfId doesn't prove that a prototype is unknown. The order also departs from the
// declarations: Spawner001, at 29, comes before Projectile001, at 30.
inline constexpr std::string_view Ids[] = {Empty,
                                           Player,
                                           Player_Bot,
                                           Level_Timer,
                                           RoomObj001,
                                           RoomObj_SwitchColorFx,
                                           RoundIntroUi,
                                           Round_WinFx,
                                           Camera,
                                           CamTargetBottom,
                                           CamTargetTop,
                                           CountPoint,
                                           MapStartPoint,
                                           DeathPoint,
                                           MapHeightPoint,
                                           MapPivot001,
                                           MapPivot001N,
                                           MapSlot001,
                                           MapSlot001N,
                                           SpawnPoint,
                                           LevelBase001,
                                           Coin001,
                                           Coin002,
                                           TrophyPart001,
                                           Enemy001,
                                           Enemy002,
                                           Enemy_Chest001,
                                           Enemy_Boss001,
                                           Enemy_MegaBoss001,
                                           Spawner001,
                                           Projectile001,
                                           Projectile001_Swap,
                                           Projectile_HitEnemyFx,
                                           Projectile_HitGroundFx};
// What can be chosen as a level item. Its indices are its own: Spawner001 is 3 here and 29 in Ids,
// and Undefined is 0 here but gives -1 there.
inline constexpr std::string_view LevelItems[] = {Undefined, Enemy001, Enemy002, Spawner001};
}  // namespace EntIds

namespace EnemyTypeIds {
// A component whose text was left empty does not equal this word, so such a text gives -1 in the
// list below and not 0.
inline constexpr char Undefined[] = "Undefined";
inline constexpr char Regular[] = "Regular";
inline constexpr char Boss[] = "Boss";
// A kind of its own: a test for equality with Boss is false for it. Code meant for both has to ask
// for both.
inline constexpr char MegaBoss[] = "MegaBoss";
inline constexpr char Chest[] = "Chest";

// Complete and in the order of declaration, so Undefined is 0 and Chest is 4.
inline constexpr std::string_view Ids[] = {Undefined, Regular, Boss, MegaBoss, Chest};
}  // namespace EnemyTypeIds

namespace FightModeIds {
inline constexpr char Undefined[] = "Undefined";
inline constexpr char Stand[] = "Stand";
// A text, unlike AnimIds::Fall, which is the hash of the same word. The types keep the two from
// being swapped.
inline constexpr char Fall[] = "Fall";

// Complete. Undefined comes first, so Stand is 1 and Fall is 2.
inline constexpr std::string_view Ids[] = {Undefined, Stand, Fall};
}  // namespace FightModeIds

namespace Dead_TypeIds {
inline constexpr char Empty[] = "";
inline constexpr char Explode[] = "Explode";

// Empty is a listed choice at index 0. ContainsId is therefore true for it, and doesn't by itself
// tell that a kind of death was set.
inline constexpr std::string_view Ids[] = {Empty, Explode};
}  // namespace Dead_TypeIds

// The nine contexts.
namespace Ids {
// This namespace shares its name with the lists called Ids in the other tables. C++ passes over
// variables when it looks up a name before "::", so Ids::Pre finds the context even inside a table
// that has such a list.
inline constexpr char Pre[] = "Pre";
inline constexpr char Cmd[] = "Cmd";
inline constexpr char Game[] = "Game";
// Separate from Game, whose text begins this one. Contexts must be matched by the whole name.
inline constexpr char GameState[] = "GameState";
inline constexpr char Settings[] = "Settings";
inline constexpr char Tut[] = "Tut";
inline constexpr char Trig[] = "Trig";
inline constexpr char Achieve[] = "Achieve";
inline constexpr char Analytics[] = "Analytics";
}  // namespace Ids
