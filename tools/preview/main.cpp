// arvend-preview: draws templates or scenes to a PNG, without a display.
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "Preview.h"
#include "app/AppTypes.h"
#include "backend/Window.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Screen.h"
#include "platform/storage/Files.h"

int main(int argc, char** argv) {
    PreviewOptions options;
    std::string output = "preview.png";
    std::vector<std::string> contentDirs;
    // Left empty as the mark that --size was not given, since the default depends on the mode.
    std::vector<int> size;
    bool whole = false;

    CLI::App app("Draws templates, each framed in a cell of its own, or whole frames of scenes, to a PNG.");
    app.add_option("entries", options.entries, "Templates, meshes or icons, by content path or resource id");
    app.add_option("-o,--output", output, "The PNG to write")->capture_default_str();
    app.add_option("--scene", options.scenes, "Scenes to load; the entries are then added to them")->delimiter(',');
    app.add_flag("--whole", whole, "Draw whole frames, with the interface, even without a scene");
    app.add_option("--size", size, "WxH of one cell (400x400) or frame (800x600)")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(16, 4096));
    app.add_option("--frames", options.frames, "The moments to draw, in frames of 1/60 s (1)")
        ->delimiter(',')
        ->check(CLI::NonNegativeNumber);
    app.add_option("--state", options.state, "An animator state to play");
    app.add_option("--activate", options.activate,
                   "Objects to activate, by name; their particles and timelines are played")
        ->delimiter(',');
    app.add_option("--angle", options.angles, "PITCH,YAW from which to see the entries (12,25); may be repeated")
        ->delimiter(',');
    app.add_option("--zoom", options.zoom, "Of the entries")->check(CLI::PositiveNumber);
    app.add_option("--columns", options.columns, "Cells in a row (4)");
    app.add_option("--eye", options.eye, "X,Y,Z of a camera that replaces the scenes' own")->delimiter(',');
    app.add_option("--look-at", options.lookAt, "X,Y,Z that this camera looks at")->delimiter(',');
    app.add_option("--fog", options.fog, "Fog density in whole frames");
    app.add_option("--content", contentDirs, "Folders of compiled content, searched before the game's");
    // An option takes one word, so that entries may follow it.
    for (CLI::Option* option : app.get_options()) option->allow_extra_args(option->get_positional());
    // Returns from main at once on --help or a malformed command line, so nothing below works with
    // half-read options.
    CLI11_PARSE(app, argc, argv);

    // A scene implies whole frames, so --whole matters only when no scene is named.
    whole |= !options.scenes.empty();
    // Cells need something to show, while whole frames may do without entries. app.exit prints the
    // message and gives the exit code.
    if (!whole && options.entries.empty()) return app.exit(CLI::RequiredError("An entry or a scene"));
    if (size.empty()) size = whole ? std::vector{800, 600} : std::vector{400, 400};
    // Ascending whatever the order typed: --frames 60,1,30 is handed on as 1, 30, 60. A moment
    // given twice stays twice.
    std::ranges::sort(options.frames);
    contentDirs.push_back(Files::BesideProgram("content"));

    try {
        // The window is made before the engine and so outlives it, as locals are destroyed in
        // reverse order.
        const Window window{Window::Offscreen{}};
        const Engine engine({.contentDirs = contentDirs});
        Log::SetEnabled(true);
        RegisterAllTypes(TypeRegistry::current());
        // Has to come before the drawing, because a cell takes the size of the screen.
        Screen::current().Resize(size[0], size[1]);
        (whole ? PreviewFrames(options) : PreviewModels(options)).SavePng(output);
    } catch (const std::exception& error) {
        // An exception from the setup, the drawing or the writing ends as one line on stderr and
        // status 1; success runs off the end of main, which returns 0.
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
