#include "backend/FrameDrawer.h"

#include "platform/graphics/Camera.h"
#include "platform/graphics/Renderer.h"
#include "platform/scene/Screen.h"

const gl::Target& FrameDrawer::Draw() {
    const Screen& screen = Screen::current();
    Fit({screen.width, screen.height});
    DrawScene();
    _frame->Bind();
    _interface.Draw(screen.width, screen.height);
    return *_frame;
}

const gl::Target& FrameDrawer::Prepare(glm::ivec2 size) {
    Fit(size);
    DrawList empty;
    empty.Begin(View{});
    empty.Finish();
    RenderSettings settings;
    settings.sky = {.top = Math::kBlack, .bottom = Math::kBlack};
    _scene.Draw(empty, settings, Math::kBlack, *_frame);
    return *_frame;
}

void FrameDrawer::Fit(glm::ivec2 size) {
    if (!_frame || _frame->width() != size.x || _frame->height() != size.y) _frame.emplace(size.x, size.y);
}

void FrameDrawer::DrawScene() {
    const Ref<Camera> camera = Camera::Main();
    _list.Begin(camera ? camera->ViewFor(Screen::current().aspect()) : View{});
    if (camera) Renderer::DrawAll(_list);
    _list.Finish();

    RenderSettings settings = RenderSettings::current();
    if (!camera || !camera->showsSky) settings.sky = {};
    const Ref<DirectionalLight> light = DirectionalLight::Main();
    settings.shadows = light ? light->Cast() : Shadows{};
    _scene.Draw(_list, settings, camera ? camera->backgroundColor.WithAlpha(1) : Math::kBlack, *_frame);
}
