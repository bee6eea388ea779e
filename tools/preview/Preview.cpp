/*
 * Renders content into one sheet of pictures, a cell per view and moment. PreviewModels plays each
 * entry on its own and draws just that model, while PreviewFrames puts scenes and entries into one
 * world and draws the whole frame. Both activate objects and play states through Prepare, step the
 * engine up to each moment, and hand their cells to Arrange. Moments are frames counted from the
 * start and have to be in ascending order, as time cannot run backwards.
 */
#include "Preview.h"

#include <fmt/core.h>

#include "backend/FrameDrawer.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Timeline.h"
#include "platform/content/Content.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Framing.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Screen.h"

namespace {

constexpr int kMostColumns = 4;

Vec3 ToVec3(const PreviewOptions::Point& point) { return {point[0], point[1], point[2]}; }

void Step(int frames) {
    for (int i = 0; i < frames; ++i) Engine::current().Step(1 / 60.0f);
}

// Content comes first: where a path names both, the resource is not reached.
Ref<Object> FindEntry(const std::string& path) {
    if (const Ref<Object> entry = Content::FindEntry(path)) return entry;
    if (const Ref<SceneObject> resource = Content::FindResource(path)) return resource;
    throw Error(fmt::format("There is no content or resource \"{}\"", path));
}

// An icon gives a copy of its model and a template a copy of itself. A mesh cannot stand in a
// scene alone, so it gets a holder with a renderer.
Ref<SceneObject> Spawn(const std::string& path) {
    const Ref<Object> entry = FindEntry(path);
    if (const Ref<ModelSprite> icon = entry.As<ModelSprite>()) return Instantiate(icon->model);
    if (const Ref<SceneObject> original = entry.As<SceneObject>()) return Instantiate(original);
    if (!entry.As<Mesh>()) throw Error(fmt::format("\"{}\" is no template, mesh or icon", path));
    const Ref<SceneObject> holder = SceneObject::Create(path);
    holder->Add<MeshRenderer>()->mesh = entry.As<Mesh>();
    return holder;
}

void Activate(const std::vector<Ref<SceneObject>>& objects, const std::string& name) {
    for (const Ref<SceneObject>& object : objects) {
        // Names need not be unique, and every match is handled. Particles are played in the whole
        // subtree, but timelines only on the object itself.
        if (object->name != name) continue;
        object->SetActive(true);
        for (const auto& particles : object->FindAllInChildren<ParticleSystem>()) particles->Play();
        for (const auto& timeline : object->FindAll<TimelineDirector>()) timeline->Play();
    }
}

void PlayState(const std::vector<Ref<SceneObject>>& objects, const std::string& state) {
    bool played = false;
    for (const Ref<SceneObject>& object : objects) {
        const Ref<Animator> animator = object->Find<Animator>();
        // Asking first keeps Play away from animators that lack the state. If none has it, a
        // message is printed and the preview still goes on.
        if (!animator || std::ranges::count(animator->states, state, &AnimatorState::name) == 0) continue;
        animator->Play(state);
        played = true;
    }
    if (!played) fmt::print(stderr, "No animator has the state \"{}\"\n", state);
}

void Prepare(const std::vector<Ref<SceneObject>>& roots, const PreviewOptions& options) {
    std::vector<Ref<SceneObject>> objects;
    // The objects are gathered before any is activated, so what activation adds or removes cannot
    // disturb the walk. States are played last, when the named objects are already active.
    for (const Ref<SceneObject>& root : roots) root->Walk([&](SceneObject& object) { objects.push_back(object); });
    for (const std::string& name : options.activate) Activate(objects, name);
    if (!options.state.empty()) PlayState(objects, options.state);
}

void Report(std::string_view name, const DrawList& list) {
    fmt::print("{}: {} triangles in {} batches\n", name, list.CountTriangles(), list.batches().size());
}

// Needs at least one cell, and all of them must be as large as the first.
Picture Arrange(const std::vector<Picture>& cells, int columns) {
    const int count = static_cast<int>(cells.size());
    const int width = cells.front().width, height = cells.front().height;
    // Zero or less means the default of 4 columns. There are never more columns than cells, so 3
    // cells make a sheet 3 wide.
    columns = std::min(columns > 0 ? columns : kMostColumns, count);
    // The rows are rounded up: 5 cells in 4 columns give (5 + 3) / 4 = 2 rows. The places left
    // over keep the background colour.
    Picture sheet{columns * width, (count + columns - 1) / columns * height};
    sheet.pixels.resize(static_cast<size_t>(sheet.width) * sheet.height, {40, 40, 48, 255});
    for (int i = 0; i < count; ++i) {
        for (int y = 0; y < height; ++y) {
            // With 4 columns, cell 5 lies in row 1 and column 1: it starts one cell height down
            // and one cell width in.
            const int start = (i / columns * height + y) * sheet.width + i % columns * width;
            std::copy_n(cells[i].pixels.begin() + y * width, width, sheet.pixels.begin() + start);
        }
    }
    return sheet;
}

// Runs a fresh copy of an entry, and calls `visit` with it at each moment.
template <class Visit>
void PlayThrough(const std::string& path, const PreviewOptions& options, Visit visit) {
    const Ref<SceneObject> copy = Spawn(path);
    copy->SetActive(true);
    Prepare({copy}, options);
    int frame = 0;
    for (int moment : options.frames) {
        // The exchange remembers this moment and yields the last one, so the moments 10 and 25
        // step 10 frames and then 15.
        Step(moment - std::exchange(frame, moment));
        // An entry may destroy itself while it plays. The reference then tests false, and the
        // remaining moments are passed over without a visit.
        if (copy) visit(*copy);
    }
    if (copy) copy->Destroy();
}

}  // namespace

Picture PreviewModels(const PreviewOptions& options) {
    const Screen& screen = Screen::current();
    const RenderSettings settings{.sky = {.top = {0.3f, 0.5f, 0.9f, 1}, .bottom = {0.85f, 0.9f, 1, 1}}};
    const gl::Target target(screen.width, screen.height);
    SceneRenderer renderer;
    DrawList list;
    std::vector<Picture> cells;

    for (const std::string& path : options.entries) {
        // Supplies the default angle and zoom for entries that are not icons and so carry none of
        // their own.
        const ModelSprite standard;
        const Ref<ModelSprite> icon = FindEntry(path).As<ModelSprite>();
        const ModelSprite& shot = icon ? *icon : standard;
        std::vector<Vec3> angles;
        for (const auto& [pitch, yaw] : options.angles) angles.emplace_back(pitch, yaw, 0);
        // Angles from the options replace the icon's own; without them there is a single view.
        if (angles.empty()) angles.push_back(shot.angle);

        for (const Vec3& angle : angles) {
            // All moments share one view, so that movement shows.
            Framing framing(angle, screen.aspect());
            // The first run only measures. The framing must have seen every moment before Fit is
            // used, so drawing takes a second run with a fresh copy.
            PlayThrough(path, options, [&](SceneObject& copy) { framing.Include(copy); });
            PlayThrough(path, options, [&](SceneObject& copy) {
                list.Begin(framing.Fit(shot.zoom * options.zoom));
                DrawModel(list, copy);
                list.Finish();
                renderer.Draw(list, settings, settings.fogColor, target);
                cells.push_back(target.Read());
            });
        }
        Report(path, list);
    }
    // Arrange reads the first cell, so an empty list must stop here.
    if (cells.empty()) throw Error("Everything had destroyed itself before the first moment");
    return Arrange(cells, options.columns);
}

Picture PreviewFrames(const PreviewOptions& options) {
    for (const std::string& scene : options.scenes) {
        if (!Scenes::LoadNow(scene)) throw Error(fmt::format("Cannot load the scene \"{}\"", scene));
    }
    for (const std::string& path : options.entries) Spawn(path)->SetActive(true);
    // A main camera of the scene is kept unless a view is asked for. Either half may be given
    // alone: the eye falls back to (0, 20, -80), the target to the default point.
    if (options.eye || options.lookAt || !Camera::Main()) {
        const Ref<SceneObject> eye = SceneObject::Create("Preview camera");
        eye->SetPosition(ToVec3(options.eye.value_or(PreviewOptions::Point{0, 20, -80})));
        eye->LookAt(ToVec3(options.lookAt.value_or(PreviewOptions::Point{})));
        eye->Add<Camera>()->backgroundColor = RenderSettings::current().fogColor;
    }
    // Has to follow the loading and spawning, since it searches the roots that exist now.
    Prepare(Scenes::Roots(), options);

    FrameDrawer drawer;
    std::vector<Picture> cells;
    int frame = 0;
    for (int moment : options.frames) {
        Step(moment - std::exchange(frame, moment));
        // Set after the stepping and again for each moment, so that a density which the scene sets
        // meanwhile does not win.
        if (options.fog) RenderSettings::current().fogDensity = *options.fog;
        cells.push_back(drawer.Draw().Read());
        Report(fmt::format("frame {}", moment), drawer.drawList());
    }
    return Arrange(cells, options.columns);
}
