// The interface's share of a frame: building its triangles, and drawing them on whichever OpenGL driver the machine
// has.
#include "Measure.h"
#include "backend/InterfaceRenderer.h"
#include "backend/Window.h"
#include "platform/PlatformTypes.h"
#include "platform/content/Content.h"
#include "platform/content/TypeRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/storage/Files.h"

namespace {

// The gallery at 800 x 600: whole, or only its counters and gauge, which is about what a fight shows.
struct Gallery {
    explicit Gallery(bool isWhole) {
        RegisterPlatformTypes(TypeRegistry::current());
        const Ref<SceneObject> root = Instantiate(Content::Load<SceneObject>("interface/Gallery"));
        for (const char* name : {"Sky", "Window", "Actions", "Menu"}) root->FindChild(name)->SetActive(isWhole);
    }

    Engine engine{{.contentDirs = {Files::BesideProgram("test-content"), Files::BesideProgram("content")}}};
};

void Triangles(benchmark::State& state, bool isWhole) {
    Gallery gallery(isWhole);
    GlyphAtlas glyphs;
    ui::Drawing drawing;
    Measure(state, [&] {
        gallery.engine.Step(1 / 60.f);
        ui::Draw(drawing, glyphs);
    });
    state.counters["triangles"] = static_cast<double>(drawing.indices.size() / 3);
    state.counters["batches"] = static_cast<double>(drawing.batches.size());
}

void Pixels(benchmark::State& state, bool isWhole) {
    const Window window{Window::Offscreen{}};
    const Gallery gallery(isWhole);
    SceneRenderer scene;
    SpriteTextures sprites(scene);
    InterfaceRenderer renderer(sprites);
    const gl::Target target(800, 600);
    target.Bind();
    const auto draw = [&] {
        renderer.Draw(target.width(), target.height());
        glFinish();
    };
    draw();  // compiles the shaders
    for (auto _ : state) draw();
}

BENCHMARK_CAPTURE(Triangles, Fight, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Triangles, Menu, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Pixels, Fight, false)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK_CAPTURE(Pixels, Menu, true)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
