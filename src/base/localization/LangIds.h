// The keys of the interface's texts. A text that only content names needs no constant here, just its row in
// content/interface/texts.libsonnet.
#pragma once

#include <string>
#include <vector>

namespace LangIds {

// The leading '#' makes Localize look the text up; without such a mark the string would be shown
// as it stands. The rest of each value repeats the constant's name. The whole must equal a row's
// key exactly, case included, or Localize logs an error and returns the key.
inline constexpr char Title_01[] = "#Title_01";
// A text that takes a number is a pattern such as "Level {0}". Each language's text needs the
// placeholder, since the formatter can put the number nowhere else.
inline constexpr char Level_N[] = "#Level_N";
inline constexpr char Tap_to_Play[] = "#Tap_to_Play";
inline constexpr char Power[] = "#Power";
inline constexpr char Finish_N_Levels[] = "#Finish_N_Levels";
inline constexpr char Missions[] = "#Missions";
inline constexpr char Finish_Level_N[] = "#Finish_Level_N";
// One and many have keys of their own, because Localize picks a text by key and language alone and
// cannot inflect a word for a number.
inline constexpr char Kill_1_Boss[] = "#Kill_1_Boss";
inline constexpr char Kill_N_Bosses[] = "#Kill_N_Bosses";
inline constexpr char Kill_1_Mega_Boss[] = "#Kill_1_Mega_Boss";
inline constexpr char Kill_N_Mega_Bosses[] = "#Kill_N_Mega_Bosses";
// Arm, shoulder and leg each have a whole text, so no sentence has to be put together from
// translated parts.
inline constexpr char Buy_Arm_Equipment_Level_N[] = "#Buy_Arm_Equipment_Level_N";
inline constexpr char Buy_Shoulder_Equipment_Level_N[] = "#Buy_Shoulder_Equipment_Level_N";
inline constexpr char Buy_Leg_Equipment_Level_N[] = "#Buy_Leg_Equipment_Level_N";
inline constexpr char Title_Trophies[] = "#Title_Trophies";
inline constexpr char Fold[] = "#Fold";
inline constexpr char Victory[] = "#Victory";
inline constexpr char Continue[] = "#Continue";
inline constexpr char Free[] = "#Free";
// Trophies come in pairs: a key, and the same key with Desc_ after Trophy_. A new trophy needs
// both, each with its own row, to fit the pattern.
inline constexpr char Trophy_Alexander_Head[] = "#Trophy_Alexander_Head";
inline constexpr char Trophy_Desc_Alexander_Head[] = "#Trophy_Desc_Alexander_Head";
inline constexpr char Trophy_Ancient_Vase[] = "#Trophy_Ancient_Vase";
inline constexpr char Trophy_Desc_Ancient_Vase[] = "#Trophy_Desc_Ancient_Vase";
inline constexpr char Trophy_Lady_Statue[] = "#Trophy_Lady_Statue";
inline constexpr char Trophy_Desc_Lady_Statue[] = "#Trophy_Desc_Lady_Statue";
inline constexpr char Trophy_Pale_Mask[] = "#Trophy_Pale_Mask";
inline constexpr char Trophy_Desc_Pale_Mask[] = "#Trophy_Desc_Pale_Mask";
inline constexpr char Trophy_Leader_from_Future[] = "#Trophy_Leader_from_Future";
inline constexpr char Trophy_Desc_Leader_from_Future[] = "#Trophy_Desc_Leader_from_Future";
inline constexpr char Trophy_Golden_Bull[] = "#Trophy_Golden_Bull";
inline constexpr char Trophy_Desc_Golden_Bull[] = "#Trophy_Desc_Golden_Bull";
inline constexpr char Trophy_Another_Ancient_Vase[] = "#Trophy_Another_Ancient_Vase";
inline constexpr char Trophy_Desc_Another_Ancient_Vase[] = "#Trophy_Desc_Another_Ancient_Vase";
inline constexpr char Trophy_Aphrodite[] = "#Trophy_Aphrodite";
inline constexpr char Trophy_Desc_Aphrodite[] = "#Trophy_Desc_Aphrodite";
inline constexpr char Trophy_Apollo_Ride[] = "#Trophy_Apollo_Ride";
inline constexpr char Trophy_Desc_Apollo_Ride[] = "#Trophy_Desc_Apollo_Ride";
inline constexpr char Tut_Aim_Green[] = "#Tut_Aim_Green";
inline constexpr char Tap_to_Revive[] = "#Tap_to_Revive";
inline constexpr char No_Thanks[] = "#No_Thanks";
inline constexpr char Equip_Upgrade[] = "#Equip_Upgrade";
inline constexpr char Get_More_Coins[] = "#Get_More_Coins";
inline constexpr char Claim[] = "#Claim";
inline constexpr char GDPR_Title[] = "#GDPR_Title";
inline constexpr char GDPR_Text01[] = "#GDPR_Text01";
inline constexpr char GDPR_Text02[] = "#GDPR_Text02";
inline constexpr char GDPR_Accept[] = "#GDPR_Accept";
inline constexpr char GDPR_PrivacyPolicy[] = "#GDPR_PrivacyPolicy";
// A row can name a page instead of translations; its key then yields an address, the same one in
// Eng, Ru and Zh.
inline constexpr char GDPR_PrivacyPolicy_Link[] = "#GDPR_PrivacyPolicy_Link";
inline constexpr char GDPR_TermsOfUse[] = "#GDPR_TermsOfUse";
inline constexpr char GDPR_TermsOfUse_Link[] = "#GDPR_TermsOfUse_Link";

// Every key that has a row, in the order of the rows.
[[nodiscard]] std::vector<std::string> Ids();

}  // namespace LangIds
