// The names of object templates, of the looks loaded into views, and of the parts that a view shows to code.
#pragma once

#include <string_view>

// The templates of the registry and the object pool.
namespace PrefabIds {
// First in Ids, so it has index 0, and code that takes an index of 0 or more as a template must
// treat this entry apart.
inline constexpr char Empty[] = "";
inline constexpr char CamTarget[] = "CamTarget";
inline constexpr char Player[] = "Player";
inline constexpr char Player_Bot[] = "Player_Bot";
inline constexpr char Level_Timer[] = "Level_Timer";
inline constexpr char RoundIntroUi[] = "RoundIntroUi";
inline constexpr char Round_WinFx[] = "Round_WinFx";
inline constexpr char RoomObj001[] = "RoomObj001";
inline constexpr char RoomObj_SwitchColorFx[] = "RoomObj_SwitchColorFx";
// The templates put Fx in front here but at the end in ScorePointFx001 and Round_WinFx, so effects
// can't be picked out by a prefix.
inline constexpr char Fx_PlayerDeath001[] = "Fx_PlayerDeath001";
inline constexpr char MapPivot001[] = "MapPivot001";
inline constexpr char MapSlot001[] = "MapSlot001";
inline constexpr char TrophyPart001[] = "TrophyPart001";
// The template's name is "Chest001", while the entity and the template in ResIds are
// "Enemy_Chest001". The shorter text won't find either of those.
inline constexpr char Chest001[] = "Chest001";
inline constexpr char Coin001[] = "Coin001";
inline constexpr char Coin002[] = "Coin002";
inline constexpr char ZoneSpike001[] = "ZoneSpike001";
inline constexpr char Projectile001[] = "Projectile001";
inline constexpr char Enemy001[] = "Enemy001";
inline constexpr char Enemy002[] = "Enemy002";
inline constexpr char Spawner001[] = "Spawner001";
inline constexpr char Tut_Arrow001[] = "Tut_Arrow001";
inline constexpr char ScorePointFx001[] = "ScorePointFx001";

// Each constant above but Projectile001 is here, so that template gives -1 although it has a name.
// The order differs too: Fx_PlayerDeath001 comes after MapSlot001 and has index 11.
inline constexpr std::string_view Ids[] = {Empty,           CamTarget,    Player,
                                           Player_Bot,      Level_Timer,  RoundIntroUi,
                                           Round_WinFx,     RoomObj001,   RoomObj_SwitchColorFx,
                                           MapPivot001,     MapSlot001,   Fx_PlayerDeath001,
                                           TrophyPart001,   Chest001,     Coin001,
                                           Coin002,         ZoneSpike001, Tut_Arrow001,
                                           ScorePointFx001, Enemy001,     Enemy002,
                                           Spawner001};
}  // namespace PrefabIds

// Templates that are loaded by name, from the content folder "resources".
namespace ResIds {
// Opens Ids, so index 0 there is a real template. This list has no entry for "none", and a missing
// choice must be told by something other than 0.
inline constexpr char Enemy_MegaBoss02[] = "Enemy_MegaBoss02";
inline constexpr char Enemy_Chest001[] = "Enemy_Chest001";
// Arms, shoulders and legs come as two templates each, ending in _L and _R, and both have to be
// named to load a pair. Equip_Head01 has no such ending.
inline constexpr char Equip_Arm01_L[] = "Equip_Arm01_L";
inline constexpr char Equip_Arm01_R[] = "Equip_Arm01_R";
inline constexpr char Equip_Arm02_L[] = "Equip_Arm02_L";
inline constexpr char Equip_Arm02_R[] = "Equip_Arm02_R";
inline constexpr char Equip_Shoulder01_L[] = "Equip_Shoulder01_L";
inline constexpr char Equip_Shoulder01_R[] = "Equip_Shoulder01_R";
inline constexpr char Equip_Shoulder02_L[] = "Equip_Shoulder02_L";
inline constexpr char Equip_Shoulder02_R[] = "Equip_Shoulder02_R";
inline constexpr char Equip_Leg01_L[] = "Equip_Leg01_L";
inline constexpr char Equip_Leg01_R[] = "Equip_Leg01_R";
inline constexpr char Equip_Leg02_L[] = "Equip_Leg02_L";
inline constexpr char Equip_Leg02_R[] = "Equip_Leg02_R";
inline constexpr char Equip_Head01[] = "Equip_Head01";
// The saved index counts by place in Ids_Player: this look is 0, Res_Player_Girl is 1 and
// Res_Player_Minotaur is 2. Add new looks at the end of that list, for one put in front would turn
// a saved 2 into the girl.
inline constexpr char Res_Player_Arvend[] = "Res_Player_Arvend";
inline constexpr char Res_Player_Girl[] = "Res_Player_Girl";
inline constexpr char Res_Player_Minotaur[] = "Res_Player_Minotaur";

// The hero's looks are kept out and have their own list below. Legs come before shoulders, against
// the order of declaration: Equip_Leg01_L is 6 and Equip_Shoulder01_L is 10.
inline constexpr std::string_view Ids[] = {
    Enemy_MegaBoss02,   Enemy_Chest001,     Equip_Arm01_L,      Equip_Arm01_R,      Equip_Arm02_L,
    Equip_Arm02_R,      Equip_Leg01_L,      Equip_Leg01_R,      Equip_Leg02_L,      Equip_Leg02_R,
    Equip_Shoulder01_L, Equip_Shoulder01_R, Equip_Shoulder02_L, Equip_Shoulder02_R, Equip_Head01};
// The hero's looks. The chosen one is saved as an index into this list.
inline constexpr std::string_view Ids_Player[] = {Res_Player_Arvend, Res_Player_Girl, Res_Player_Minotaur};
}  // namespace ResIds

// The keys of a view's GameObjProvider.
namespace GameObjProviderIds {
inline constexpr char TweenTarget[] = "TweenTarget";
inline constexpr char ItemsParent[] = "ItemsParent";
// A key within a view's provider. ViewKeyIds::ShootPos_Enemy is a longer text for a named view
// parent, and neither lookup can use the other's key.
inline constexpr char ShootPos[] = "ShootPos";
inline constexpr char SpawnerTrValues[] = "SpawnerTrValues";
inline constexpr char ImpulseReceiver[] = "ImpulseReceiver";
inline constexpr char Timeline[] = "Timeline";
inline constexpr char LandPoint[] = "LandPoint";
inline constexpr char Point_HitTween_Begin[] = "Point_HitTween_Begin";
inline constexpr char TimescalePoint[] = "TimescalePoint";
inline constexpr char Game_Placer[] = "Game_Placer";
// Other keys begin with this text, such as Anim_Dead and Anim_HitRegular_Fall, so a key must be
// matched whole.
inline constexpr char Anim[] = "Anim";
inline constexpr char Anim_Dead[] = "Anim_Dead";
inline constexpr char Pivot[] = "Pivot";
inline constexpr char Size[] = "Size";
inline constexpr char Coins_SpawnPos[] = "Coins_SpawnPos";
inline constexpr char HitRegular_Fall_Commands[] = "HitRegular_Fall_Commands";
inline constexpr char Anim_HitRegular_Fall[] = "Anim_HitRegular_Fall";
inline constexpr char Anim_Cam_PerfectLong[] = "Anim_Cam_PerfectLong";
// TimelineIds holds the same text for its own use. If the two are meant to stay alike, both must
// be edited, since neither refers to the other.
inline constexpr char Cam_Enemy_Perfect[] = "Cam_Enemy_Perfect";

// Only four of the keys above are offered, so ContainsId can't be used to reject a key. ShootPos
// and Pivot, for instance, give false.
inline constexpr std::string_view Ids[] = {TweenTarget, Timeline, LandPoint, Anim};
}  // namespace GameObjProviderIds

// The keys of named view parents.
namespace ViewKeyIds {
inline constexpr char LevelParent[] = "LevelParent";
inline constexpr char ShootPos_Enemy[] = "ShootPos_Enemy";

// Complete: both keys are here, LevelParent at 0 and ShootPos_Enemy at 1.
inline constexpr std::string_view Ids[] = {LevelParent, ShootPos_Enemy};
}  // namespace ViewKeyIds

// Relative is the view parent that relative positions are measured from.
namespace EntKeyIds {
// Holds the word "Empty", so a key of zero length doesn't equal it and gets -1 from the list
// below, while this one gets 0.
inline constexpr char Empty[] = "Empty";
inline constexpr char Relative[] = "Relative";

inline constexpr std::string_view Ids[] = {Empty, Relative};
}  // namespace EntKeyIds

namespace TagIds {
inline constexpr char Tag_RoomObj[] = "Tag_RoomObj";

// With a single tag the index can only be 0 or -1. A further tag needs its constant above and an
// entry here.
inline constexpr std::string_view Ids[] = {Tag_RoomObj};
}  // namespace TagIds
