#include "backend/FrameDrawer.h"

#include "platform/graphics/Camera.h"
#include "platform/graphics/Renderer.h"
#include "platform/scene/Screen.h"

const gl::Target& FrameDrawer::Draw() {
    const Screen& screen = Screen::current();
    if (!_frame || _frame->width() != screen.width || _frame->height() != screen.height) {
        _frame.emplace(screen.width, screen.height);
    }
    DrawScene();
    _frame->Bind();
    _interface.Draw(screen.width, screen.height);
    return *_frame;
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
