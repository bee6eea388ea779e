#include "backend/FrameDrawer.h"
#include "backend/GlyphAtlas.h"
#include "backend/Window.h"
#include "platform/graphics/Renderer.h"
#include "platform/scene/Roster.h"
#include "platform/scene/Screen.h"
#include "support/EngineTest.h"

namespace {

class FrameDrawerTest : public EngineTest {
protected:
    const Window window{Window::Offscreen{}};
};

// As the game opens its window: the drawer readies the driver while the content is prepared apart from it. The
// showcase has meshes, particles, outlined texts in three scripts and a model's icon.
TEST_F(FrameDrawerTest, AFramePreparedAheadFindsNothingLeftToBuildAndLooksTheSame) {
    Screen::current().Resize(450, 800);
    ASSERT_TRUE(Scenes::LoadNow("Showcase"));
    StepSeconds(1.1f);

    FrameDrawer prepared;
    prepared.Prepare({450, 800});
    FrameDrawer::PrepareContent();
    int meshes = 0;
    for (const Ref<Renderer>& renderer : Roster<Renderer>::members()) {
        const Ref<MeshRenderer> shown = renderer.As<MeshRenderer>();
        if (!shown || !shown->mesh) continue;
        ++meshes;
        EXPECT_TRUE(shown->mesh->isBuilt()) << shown->Describe();
    }
    EXPECT_GE(meshes, 2);
    auto* const glyphs = dynamic_cast<GlyphAtlas*>(&ui::CurrentGlyphs());
    ASSERT_NE(glyphs, nullptr);
    const size_t drawnAhead = glyphs->glyphCount();
    EXPECT_GT(drawnAhead, 20u);

    const Picture first = prepared.Draw().Read();
    EXPECT_EQ(&ui::CurrentGlyphs(), glyphs) << "the drawer draws with the glyphs drawn ahead";
    EXPECT_EQ(glyphs->glyphCount(), drawnAhead) << "and needs no more";

    // Draws every glyph itself.
    FrameDrawer unprepared;
    EXPECT_TRUE(unprepared.Draw().Read().pixels == first.pixels);
}

}  // namespace
