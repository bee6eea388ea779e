// The names of sounds, camera shakes, cameras and timeline parts.
#pragma once

#include <array>
#include <string_view>

namespace SoundIds {
// Stands first in Ids, so IndexOfId finds it at 0. Only a text that the list lacks gives -1, and
// code that tests for "no sound" must not mix the two up.
inline constexpr char Empty[] = "";
inline constexpr char Music_MainTheme001[] = "Music_MainTheme001";
inline constexpr char Ui_ButtonClick[] = "Ui_ButtonClick";
inline constexpr char Boss_IntroBegin[] = "Boss_IntroBegin";
// ShakeIds has an entry with this same text, as it has for Boss_Dead, Enemy_Dead and Hit_Regular.
// The text alone doesn't tell a sound from a shake, so the namespace must be chosen with care: the
// compiler takes either.
inline constexpr char Boss_DamageTake[] = "Boss_DamageTake";
inline constexpr char Boss_Dead[] = "Boss_Dead";
inline constexpr char MegaBoss_HitGround[] = "MegaBoss_HitGround";
// This text is the beginning of the next one. Ids must be compared whole, since a search by prefix
// would match both.
inline constexpr char MegaBoss_DamageTake[] = "MegaBoss_DamageTake";
inline constexpr char MegaBoss_DamageTake2[] = "MegaBoss_DamageTake2";
inline constexpr char MegaBoss_Dead[] = "MegaBoss_Dead";
inline constexpr char Enemy_Dead[] = "Enemy_Dead";
inline constexpr char Chest_Dead[] = "Chest_Dead";
inline constexpr char Coin_Collect[] = "Coin_Collect";
inline constexpr char Gift_Coin001[] = "Gift_Coin001";
inline constexpr char Hit_Miss[] = "Hit_Miss";
inline constexpr char Hit_Regular[] = "Hit_Regular";
// Sounds have two entries for a perfect hit, this one and Hit_Perfect_Series, while ShakeIds has
// the single Hit_Perfect. A sound id can't be reused there as a shake id.
inline constexpr char Hit_Perfect_Long[] = "Hit_Perfect_Long";
inline constexpr char Hit_Perfect_Series[] = "Hit_Perfect_Series";
inline constexpr char Player_Start[] = "Player_Start";
inline constexpr char Player_AtFinish[] = "Player_AtFinish";
inline constexpr char Player_DeathExplode[] = "Player_DeathExplode";
inline constexpr char Player_DeathFall[] = "Player_DeathFall";
inline constexpr char Player_Landing[] = "Player_Landing";
inline constexpr char Player_Dead_AtBoss[] = "Player_Dead_AtBoss";
inline constexpr char Player_Dead_AtEnemy[] = "Player_Dead_AtEnemy";
inline constexpr char Player_Equip_Upgrade[] = "Player_Equip_Upgrade";
inline constexpr char Shop_NoMoney[] = "Shop_NoMoney";
inline constexpr char Shop_Select[] = "Shop_Select";
inline constexpr char FortuneWheel_Finish[] = "FortuneWheel_Finish";
inline constexpr char Achieve_Claim[] = "Achieve_Claim";
inline constexpr char Helmet_Open[] = "Helmet_Open";
inline constexpr char Trophies_Fold[] = "Trophies_Fold";
inline constexpr char Level_Win[] = "Level_Win";
inline constexpr char Level_Lose[] = "Level_Lose";
inline constexpr char Music_Intro[] = "Music_Intro";
inline constexpr char Music_Boss[] = "Music_Boss";
inline constexpr char Music_Level[] = "Music_Level";
inline constexpr char Music_Revive[] = "Music_Revive";

// Holds each constant above in the order of declaration, so an index can be read off: Hit_Miss is
// the fifteenth and has index 14. The views point into the constants and copy nothing, which is
// sound because the arrays live as long as the program. A new sound has to be added both above and
// here, and putting it in the middle shifts the index of those after it.
inline constexpr std::string_view Ids[] = {Empty,
                                           Music_MainTheme001,
                                           Ui_ButtonClick,
                                           Boss_IntroBegin,
                                           Boss_DamageTake,
                                           Boss_Dead,
                                           MegaBoss_HitGround,
                                           MegaBoss_DamageTake,
                                           MegaBoss_DamageTake2,
                                           MegaBoss_Dead,
                                           Enemy_Dead,
                                           Chest_Dead,
                                           Coin_Collect,
                                           Gift_Coin001,
                                           Hit_Miss,
                                           Hit_Regular,
                                           Hit_Perfect_Long,
                                           Hit_Perfect_Series,
                                           Player_Start,
                                           Player_AtFinish,
                                           Player_DeathExplode,
                                           Player_DeathFall,
                                           Player_Landing,
                                           Player_Dead_AtBoss,
                                           Player_Dead_AtEnemy,
                                           Player_Equip_Upgrade,
                                           Shop_NoMoney,
                                           Shop_Select,
                                           FortuneWheel_Finish,
                                           Achieve_Claim,
                                           Helmet_Open,
                                           Trophies_Fold,
                                           Level_Win,
                                           Level_Lose,
                                           Music_Intro,
                                           Music_Boss,
                                           Music_Level,
                                           Music_Revive};
// A shorter choice with indices of its own: Music_Intro is 0 here but 34 in Ids, so an index taken
// from one list must not be used in the other. Music_MainTheme001 and Music_Revive are not in it,
// so ContainsId on this list doesn't answer whether a sound is music.
inline constexpr std::string_view Ids_Music[] = {Music_Intro, Music_Boss, Music_Level};
}  // namespace SoundIds

namespace ShakeIds {
// First in the list below, so its index is 0 and not the -1 of an unknown id.
inline constexpr char Empty[] = "";
inline constexpr char Enemy_Dead[] = "Enemy_Dead";
inline constexpr char Player_Dead[] = "Player_Dead";
inline constexpr char Boss_DamageTake[] = "Boss_DamageTake";
inline constexpr char Boss_Dead[] = "Boss_Dead";
// Shakes name the giving of damage for the mega boss, while SoundIds names only the taking of it.
// The two tables are not parallel, and a shake can't be derived from a sound's text.
inline constexpr char MegaBoss_DamageGive[] = "MegaBoss_DamageGive";
inline constexpr char Hit_Regular[] = "Hit_Regular";
inline constexpr char Hit_Perfect[] = "Hit_Perfect";
inline constexpr char Landing[] = "Landing";

// Complete and in the order of declaration, from Empty at 0 to Landing at 8.
inline constexpr std::string_view Ids[] = {
    Empty, Enemy_Dead, Player_Dead, Boss_DamageTake, Boss_Dead, MegaBoss_DamageGive, Hit_Regular, Hit_Perfect, Landing};
}  // namespace ShakeIds

namespace CamIds {
inline constexpr char Undefined[] = "";
inline constexpr char MainMenu[] = "MainMenu";
// The same text serves as a context, a navigation node and an old layer elsewhere. It means a
// camera only where a camera id is expected.
inline constexpr char Game[] = "Game";
inline constexpr char Perfect[] = "Perfect";
inline constexpr char Cam_Intro[] = "Cam_Intro";
inline constexpr char Cam_Intro_Landing[] = "Cam_Intro_Landing";

// Complete, with Undefined at 0. Cam_Intro is at 4 and Cam_Intro_Landing at 5, and the first text
// begins the second, so match whole texts.
inline constexpr std::string_view Ids[] = {Undefined, MainMenu, Game, Perfect, Cam_Intro, Cam_Intro_Landing};
}  // namespace CamIds

// The signals, tracks and bindings of timelines.
namespace TimelineIds {
inline constexpr char Undefined[] = "";
inline constexpr char MegaBoss_Check_PlayerDead[] = "MegaBoss_Check_PlayerDead";
// Equal in text to the sound of the same name, yet here it belongs to a timeline. Renaming one
// leaves the other as it was.
inline constexpr char MegaBoss_HitGround[] = "MegaBoss_HitGround";
inline constexpr char MegaBoss_BattleBegin[] = "MegaBoss_BattleBegin";
inline constexpr char MegaBoss_TimelineEnd[] = "MegaBoss_TimelineEnd";
inline constexpr char Player_Anim[] = "Player_Anim";
// A text of its own beside Player_Anim, so a lookup for one doesn't find the other.
inline constexpr char Player_Anim_Minotaur[] = "Player_Anim_Minotaur";
inline constexpr char Player_Move[] = "Player_Move";
inline constexpr char Anim_Item[] = "Anim_Item";
inline constexpr char Cam_Brain[] = "Cam_Brain";
inline constexpr char Cam_Enemy_Perfect[] = "Cam_Enemy_Perfect";
inline constexpr char Cam_Perfect[] = "Cam_Perfect";
inline constexpr char Tween[] = "Tween";

// Offers five of the constants above. ContainsId is false for the others, MegaBoss_TimelineEnd and
// Player_Move among them, although they are valid names. Cam_Brain has index 4 here, though it is
// the tenth constant declared.
inline constexpr std::string_view Ids[] = {Undefined, MegaBoss_Check_PlayerDead, MegaBoss_HitGround,
                                           MegaBoss_BattleBegin, Cam_Brain};
}  // namespace TimelineIds

namespace TweenIds {
// A built-in array can't have zero elements in standard C++, hence std::array. It still converts
// to IdList, and IndexOfId then finds begin equal to end and returns -1 for whatever it is asked.
// The size is written out, so the 0 must grow with the first entry.
inline constexpr std::array<std::string_view, 0> Ids;
}
