#include "backend/FrameDrawer.h"

#include <memory>
#include <utility>

#include "platform/core/PerRun.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Renderer.h"
#include "platform/scene/Screen.h"

namespace engine {

namespace {

// What PrepareContent made, until a drawer takes the glyphs. The lists are only kept for their memory.
struct Ahead {
    std::unique_ptr<GlyphAtlas> glyphs;
    DrawList list;
    ui::Drawing drawing;
};

// Fills `list` with what the main camera sees, which also builds the meshes it names.
Ref<Camera> ListScene(DrawList& list) {
    const Ref<Camera> camera = Camera::Main();
    list.Begin(camera ? camera->ViewFor(Screen::current().aspect()) : View{});
    if (camera) Renderer::DrawAll(list);
    list.Finish();
    return camera;
}

}  // namespace

const gl::Target& FrameDrawer::Draw() {
    const Screen& screen = Screen::current();
    Fit({screen.width, screen.height});
    DrawScene();
    _frame->Bind();
    if (!_interface.hasGlyphs()) {
        std::unique_ptr<GlyphAtlas> prepared = std::exchange(PerRun<Ahead>(), {}).glyphs;
        _interface.UseGlyphs(prepared ? std::move(prepared) : std::make_unique<GlyphAtlas>());
    }
    _interface.Draw(screen.width, screen.height);
    return *_frame;
}

// The software renderer compiles code for each program, with the inputs and state it is drawn with, when it is first
// drawn so. Here that is the sky, a solid surface, the smoothing pass and the shapes and glyphs of the interface; the
// window's own Prepare adds its copy.
const gl::Target& FrameDrawer::Prepare(glm::ivec2 size) {
    Fit(size);
    // Three vertices on one point, at the eye: drawn and clipped away.
    const auto speck = std::make_shared<Geometry>();
    speck->vertices.resize(3);
    speck->indices = {0, 1, 2};
    DrawList list;
    list.Begin(View{}, DrawList::Culling::Off);
    list.Add(*speck, Mat4{1}, Look{});
    list.Finish();
    RenderSettings settings;
    settings.sky = {.top = Math::kBlack, .bottom = Math::kBlack};
    _scene.Draw(list, settings, Math::kBlack, *_frame);
    _frame->Bind();
    _interface.Prepare(size.x, size.y);
    return *_frame;
}

void FrameDrawer::PrepareContent() {
    Ahead& ahead = PerRun<Ahead>();
    ListScene(ahead.list);
    if (!ahead.glyphs) ahead.glyphs = std::make_unique<GlyphAtlas>();
    InterfaceRenderer::Paint(ahead.drawing, *ahead.glyphs);
}

void FrameDrawer::Fit(glm::ivec2 size) {
    if (!_frame || _frame->width() != size.x || _frame->height() != size.y) _frame.emplace(size.x, size.y);
}

void FrameDrawer::DrawScene() {
    const Ref<Camera> camera = ListScene(_list);

    RenderSettings settings = RenderSettings::current();
    if (!camera || !camera->showsSky) settings.sky = {};
    const Ref<DirectionalLight> light = DirectionalLight::Main();
    settings.shadows = light ? light->Cast() : Shadows{};
    _scene.Draw(_list, settings, camera ? camera->backgroundColor.WithAlpha(1) : Math::kBlack, *_frame);
}

}  // namespace engine
