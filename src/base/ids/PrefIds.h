// The keys of saved data. Their texts are the save format: never change one.
#pragma once

namespace PrefIds {
// Progress
inline constexpr char FirstStart[] = "FirstStart";
// Every key that the store holds must also stand in StoreKeys at the end. Nothing ties the two
// together: a key that is declared here and forgotten there still compiles.
inline constexpr char BestScore[] = "BestScore";
inline constexpr char Rubies[] = "Rubies";
inline constexpr char GiftCoinsCount[] = "GiftCoinsCount";
// Read together with Level_BossWonI. With a saved index of 5, that key holds 5 once the boss
// before level 5 is beaten, and -1 until then. Comparing the two is what ties the win to this
// level.
inline constexpr char Level_CurI[] = "Level_CurI";
// The saved level index when the boss that comes before that level has been beaten, and -1 otherwise.
inline constexpr char Level_BossWonI[] = "Level_BossWonI";
// The three tutorials have a key each, so finishing one says nothing about the others.
// Tut_Equip_Finished is likewise a record of its own.
inline constexpr char Tut_Finished[] = "Tut_Finished";
inline constexpr char Tut_Boss_Finished[] = "Tut_Boss_Finished";
inline constexpr char Tut_Equip_Finished[] = "Tut_Equip_Finished";
inline constexpr char Boss_DeadCount[] = "Boss_DeadCount";
// Its text contains Boss_DeadCount, so searching saved data for a part of a key would mix the two
// counts.
inline constexpr char MegaBoss_DeadCount[] = "MegaBoss_DeadCount";
inline constexpr char TrophiesClaimed[] = "TrophiesClaimed";
// A key apart from TrophiesClaimed. The two differ only in their last word, and both are plain
// texts, so the compiler won't notice one used for the other.
inline constexpr char TrophiesParts[] = "TrophiesParts";

// Equipment and looks
inline constexpr char Equip_Arm[] = "Equip_Arm";
// Arm, shoulder and leg each have a key made of the slot's own key and "_AdI". The head has no
// such key, so code that builds keys by adding this ending would ask for one that isn't in
// StoreKeys.
inline constexpr char Equip_Arm_AdI[] = "Equip_Arm_AdI";
inline constexpr char Equip_Shoulder[] = "Equip_Shoulder";
inline constexpr char Equip_Shoulder_AdI[] = "Equip_Shoulder_AdI";
inline constexpr char Equip_Leg[] = "Equip_Leg";
inline constexpr char Equip_Leg_AdI[] = "Equip_Leg_AdI";
inline constexpr char Equip_Head[] = "Equip_Head";
// Stands beside Equip_Head and doesn't replace it: both are in StoreKeys.
inline constexpr char Equip_Head_Random[] = "Equip_Head_Random";
inline constexpr char Equip_AdBuyCounter[] = "Equip_AdBuyCounter";
inline constexpr char UnlockedHelmets[] = "UnlockedHelmets";
inline constexpr char PlayerCharName[] = "PlayerCharName";
// A separate key from PlayerCharName and from Equip_Head_Random. Each is stored on its own, so
// changing one leaves the others as they were.
inline constexpr char IsRandomChar[] = "IsRandomChar";
inline constexpr char BoughtToysI[] = "BoughtToysI";
inline constexpr char PlayerResI[] = "PlayerResI";

// Settings
inline constexpr char Gdpr_Accept[] = "Gdpr_Accept";
// The text is as short as the name, but it is still part of the save format. A clearer name may be
// given to the constant and never to the text.
inline constexpr char Lang[] = "Lang";
inline constexpr char IsMusicOn[] = "IsMusicOn";
// The present setting. The older game's sound member, named by Sound below, is a different text in
// a file and not a key of the store.
inline constexpr char IsSoundOn[] = "IsSoundOn";
inline constexpr char IsVibrateOn[] = "IsVibrateOn";

// Analytics
inline constexpr char First_Date[] = "First_Date";
// First_Date and First_TimeStamp have an underscore after First, while FirstStart has none. A key
// rebuilt by hand from its words can easily miss.
inline constexpr char First_TimeStamp[] = "First_TimeStamp";
// Attempts and revives are each kept under two keys, one starting with Level_ and one with
// Session_. An event that counts for both has to be written to both.
inline constexpr char Level_Attempts[] = "Level_Attempts";
inline constexpr char Level_Revives[] = "Level_Revives";
inline constexpr char Session_Attempts[] = "Session_Attempts";
inline constexpr char Session_Revives[] = "Session_Revives";
inline constexpr char Session_I[] = "Session_I";
inline constexpr char Session_LoseFocus[] = "Session_LoseFocus";
inline constexpr char Ad_Performed[] = "Ad_Performed";

// The older game: one key, and its two files with their members
inline constexpr char StartBG[] = "StartBG";
// Only a file name, with no folder or separator in it. Whoever joins it to a folder must supply
// the separator.
inline constexpr char PathShopSuffix[] = "ShopInfo.json";
// From here on the texts start with a small letter and differ from their constants. They have to
// match the members in the older game's files, so don't bring them into line with the keys above.
inline constexpr char CoinsCount[] = "coinsCount";
inline constexpr char RandomStartSelect[] = "randomStartSelect";
inline constexpr char CurrentListIndex[] = "currentListIndex";
inline constexpr char CurrentHelmetIndex[] = "currentHelmetIndex";
// The outermost of the helmet members by its plural name alone can't be told from the text. Use it
// exactly as spelled, with both plurals.
inline constexpr char HelmetsLists[] = "helmetsLists";
inline constexpr char PathOptionsSuffix[] = "OptionsInfo.json";
inline constexpr char Sound[] = "sound";
// A member of the older options file, which is why it is absent from StoreKeys. The store's own
// setting is IsMusicOn.
inline constexpr char Music[] = "music";

// Each key above that the store holds (the members of the older game's files are not). The missions' records are kept
// under keys of their own, which the catalogue of missions names.
inline constexpr const char* StoreKeys[] = {FirstStart,
                                            BestScore,
                                            Rubies,
                                            GiftCoinsCount,
                                            Level_CurI,
                                            Level_BossWonI,
                                            Tut_Finished,
                                            Tut_Boss_Finished,
                                            Tut_Equip_Finished,
                                            Boss_DeadCount,
                                            MegaBoss_DeadCount,
                                            TrophiesClaimed,
                                            TrophiesParts,
                                            Equip_Arm,
                                            Equip_Arm_AdI,
                                            Equip_Shoulder,
                                            Equip_Shoulder_AdI,
                                            Equip_Leg,
                                            Equip_Leg_AdI,
                                            Equip_Head,
                                            Equip_Head_Random,
                                            Equip_AdBuyCounter,
                                            UnlockedHelmets,
                                            PlayerCharName,
                                            IsRandomChar,
                                            BoughtToysI,
                                            PlayerResI,
                                            Gdpr_Accept,
                                            Lang,
                                            IsMusicOn,
                                            IsSoundOn,
                                            IsVibrateOn,
                                            First_Date,
                                            First_TimeStamp,
                                            Level_Attempts,
                                            Level_Revives,
                                            Session_Attempts,
                                            Session_Revives,
                                            Session_I,
                                            Session_LoseFocus,
                                            Ad_Performed,
                                            StartBG};
}  // namespace PrefIds
