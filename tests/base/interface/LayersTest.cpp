/*
 * Checks that the input overlay stays on for as long as a blocking reason is held.
 */
#include "base/interface/Layers.h"

#include "platform/ui/Canvas.h"
#include "support/GameTest.h"

namespace {

using LayersTest = GameTest;

TEST_F(LayersTest, InputIsBlockedUntilEveryReasonIsTakenBack) {
    Boot();
    const Ref<ui::Raycaster> overlay = InputBlocker::Instance()->_graphicRaycaster;
    EXPECT_FALSE(overlay->enabled());
    for (const char* reason : {"Ad", "Spin", "Ad"}) registry().WmLayer->BlockInput(reason, true);
    // "Ad" was given twice and needs two releases; the second "Spin" is only reported, and the
    // overlay stays on until the last "Ad".
    for (const char* reason : {"Ad", "Spin", "Spin", "Ad"}) {
        EXPECT_TRUE(overlay->enabled());
        registry().WmLayer->BlockInput(reason, false);
    }
    EXPECT_FALSE(overlay->enabled());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("No such input blocker: Spin")));
}

}  // namespace
