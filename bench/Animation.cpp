// What a frame costs while animators, timelines, tweens and camera blends are all running.
#include "Measure.h"
#include "platform/PlatformTypes.h"
#include "platform/content/Content.h"
#include "platform/content/TypeRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/tween/Tween.h"

namespace {

// The last key of each curve repeats the first value, so the one-second loop closes without a
// jump.
constexpr const char* kSway =
    R"({"type": "AnimationClip", "loop": true, "events": [{"time": 0.5, "name": "Beat"}], "curves": [
    {"path": "Arm", "property": "rotation", "keys": [{"value": 0}, {"time": 0.5, "value": 90}, {"time": 1, "value": 0}]},
    {"path": "Arm", "property": "scale", "keys": [{"value": 1}, {"time": 0.5, "value": 2}, {"time": 1, "value": 1}]}]})";

// Each beat starts a cross-fade, and the timeline's shot comes and goes.
constexpr const char* kFigure = R"({"name": "Figure", "children": [{"name": "Arm"}], "components": [
    {"type": "VirtualCamera", "follow": "Arm", "followOffset": [0, 0, -9], "lookAt": "Arm"},
    {"type": "Animator", "states": [{"name": "Sway", "clip": "@sway"}],
     "transitions": [{"to": "Sway", "trigger": "Again", "seconds": 0.3}],
     "events": {"Beat": [{"target": ".", "call": "SetTrigger", "argument": "Again"}]}},
    {"type": "TimelineDirector", "playOnEnable": true, "atEnd": "Loop", "tracks": [
        {"type": "AnimationTrack", "target": ".", "clips": [{"clip": "@sway", "fadeIn": 0.2}]},
        {"type": "CameraTrack", "clips": [{"duration": 0.5, "camera": {"value": "."}}]}]}]})";

void FrameOfFigures(benchmark::State& state) {
    Engine engine({});
    RegisterPlatformTypes(TypeRegistry::current());
    // The figure's JSON refers to this clip as "@sway" in both its animator and its timeline, so
    // the names must match.
    Content::Define("sway", kSway);
    Content::Define("figure", kFigure);
    Content::Define("eye", R"({"name": "Eye", "components": [{"type": "Camera"}, {"type": "CameraBrain"}]})");

    Instantiate(Content::Load<SceneObject>("eye"));
    for (int i = 0; i < state.range(0); ++i) {
        // The huge duration keeps each tween unfinished through the run, so every measured frame
        // pays for one live tween per figure; a short one would end and leave later frames
        // cheaper.
        Tweens::Move(Instantiate(Content::Load<SceneObject>("figure")), {1000, 0, 0}, 1e9f);
    }

    const auto frame = [&] { engine.Step(1.f / 60); };
    // 180 steps of 1/60 s make 3 s, three rounds of the one-second clip, so beats, cross-fades and
    // camera shots have all come up before anything is counted. Measure adds 16 uncounted steps of
    // its own.
    for (int warmUp = 0; warmUp < 180; ++warmUp) frame();
    Measure(state, frame);
}
BENCHMARK(FrameOfFigures)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
