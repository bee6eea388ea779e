/*
 * Plants whole and damaged helmet records in Prefs, boots the game and checks which helmet is
 * worn. A restart then shows what the game has written back. One table drives it all.
 */
#include "fight/EntityLookups.h"
#include "fight/FlowTest.h"
#include "meta/Upgrades.h"

namespace {

using Helmets = FlowTest;

// The catalogue has four helmets.
TEST_F(Helmets, SavedOnesAreRestoredAndDamageIsRepaired) {
    // Valid indices run from 0 to 3. From [0,4,-1,2] only 0 and 2 survive, and the worn 4 falls
    // back to 0. A worn 2 that is in the catalogue but not in the list is kept. A list that is
    // unreadable or left with nothing becomes [0,1].
    const struct {
        const char* list;
        int worn;
        const char* listAfter;
        int wornAfter;
    } cases[] = {
        {"", 0, R"({"Values":[0,1]})", 0},
        {R"({"Values":[0,1,3,2]})", 3, R"({"Values":[0,1,3,2]})", 3},
        {R"({"Values":[0,1]})", 2, R"({"Values":[0,1]})", 2},
        {R"({"Values":[0,4,-1,2]})", 4, R"({"Values":[0,2]})", 0},
        {R"({"Values":[9]})", -1, R"({"Values":[0,1]})", 0},
        {R"({"Values":[]})", 1, R"({"Values":[0,1]})", 1},
        {R"({"Values":[0,)", 1, R"({"Values":[0,1]})", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        Prefs::SetString("UnlockedHelmets", c.list);
        Prefs::SetInt("Equip_Head", c.worn);
        Prefs::SetInt("Equip_Head_Random", 1);
        Boot();
        EXPECT_EQ(PlayerEquipment(contexts(), Equip_Group::Head).equip_VisualLevelI().Value, c.wornAfter);

        Restart();
        EXPECT_EQ(Prefs::GetString("UnlockedHelmets"), c.listAfter);
        EXPECT_EQ(Prefs::GetInt("Equip_Head"), c.wornAfter);
        EXPECT_EQ(Prefs::GetInt("Equip_Head_Random"), 1);
    }
}

}  // namespace
