// Whole frames, read back nowhere, on whichever OpenGL driver the machine has. A frame may take 16.7 ms.
#include <benchmark/benchmark.h>

#include "backend/FrameDrawer.h"
#include "backend/Window.h"
#include "platform/PlatformTypes.h"
#include "platform/content/TypeRegistry.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/graphics/Scenery.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Screen.h"
#include "platform/storage/Files.h"
#include "schema/UsingEngine.h"

namespace {

// The arguments are the width, the height, how many times its usual scenery the scene has, and 1 where a light
// casts shadows.
void ShowcaseFrame(benchmark::State& state) {
    const Window window{Window::Offscreen{}};
    Engine engine({.contentDirs = {Files::BesideProgram("test-content"), Files::BesideProgram("content")}});
    RegisterPlatformTypes(TypeRegistry::current());
    Screen::current().Resize(state.range(0), state.range(1));
    if (!Scenes::LoadNow("Showcase")) return state.SkipWithError("The scene cannot be loaded");
    for (const Ref<Scenery>& scenery : Scenes::FindAll<Scenery>()) scenery->count *= state.range(2);
    if (state.range(3)) SceneObject::Create("Sun")->Add<DirectionalLight>()->shadows = true;

    FrameDrawer drawer;
    const auto runFrame = [&] {
        engine.Step(1 / 60.f);
        drawer.Draw();
        glFinish();
    };
    for (int i = 0; i < 60; ++i) runFrame();  // compiles the shaders and lets the particles build up
    for (auto _ : state) runFrame();
    state.counters["triangles"] = drawer.drawList().CountTriangles();
}

BENCHMARK(ShowcaseFrame)
    ->Args({800, 600, 1, 0})
    ->Args({800, 600, 1, 1})
    ->Args({450, 800, 1, 0})
    ->Args({450, 800, 1, 1})
    ->Args({800, 600, 5, 0})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
