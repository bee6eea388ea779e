/*
 * Runs the application by hand: input is queued and a frame is stepped to consume it, so each
 * gesture is a short run of frames. Log lines, sounds and analytics events are captured from
 * before the start, and are kept until someone takes or forgets them. Nothing is drawn until Shot
 * is first called.
 */
#include "driver/Driver.h"

#include <fmt/core.h>

#include "backend/CurlWebClient.h"
#include "backend/FrameDrawer.h"
#include "backend/Window.h"
#include "platform/audio/Playback.h"
#include "platform/core/Log.h"
#include "platform/kits/AnalyticsKits.h"
#include "platform/scene/Screen.h"

// Members are built in this order and destroyed in reverse, so the window is there before the
// drawer and outlives it.
struct Driver::Easel {
    Window window{Window::Offscreen{}};
    FrameDrawer drawer;
};

Driver::Driver(const DriverOptions& options) : _application(options) {
    Log::StartCapture();
    Playback::current().StartCapture();
    kits::StartEventCapture();
    kits::SetAdEnding(options.ads);
    InstallWebClient();
    _application.Start();
}

// Defined here because the header only declares Easel, and unique_ptr needs the whole type to
// delete it.
Driver::~Driver() = default;

void Driver::Step(int frames) {
    for (int i = 0; i < frames && !hasQuit(); ++i) _application.engine().Step(kFrameSeconds);
}

void Driver::Point(PointerInput::Kind kind, Vec2 point) {
    // Callers count y from the top, Input from the bottom: on a screen 1080 high, 100 becomes 980.
    Input::PushPointer(kind, {point.x, Screen::current().size().y - point.y});
    Step();
}

void Driver::Tap(Vec2 point) {
    Point(PointerInput::Kind::Down, point);
    Point(PointerInput::Kind::Up, point);
}

void Driver::Click(std::string_view name) {
    const std::optional<ui::Widget> widget = FindWidget(name);
    if (!widget) throw Error(fmt::format("No widget named \"{}\" is visible", name));
    Tap(widget->center());
}

void Driver::Drag(Vec2 from, Vec2 to) {
    constexpr int kMoves = 8;
    Point(PointerInput::Kind::Down, from);
    // The eighth move lands on `to` itself, so the release adds no jump.
    for (int i = 1; i <= kMoves; ++i)
        Point(PointerInput::Kind::Move, Math::Lerp(from, to, static_cast<float>(i) / kMoves));
    Point(PointerInput::Kind::Up, to);
}

void Driver::Press(Key key) {
    for (const bool down : {true, false}) {
        Input::PushKey(key, down);
        Step();
    }
}

void Driver::SetPaused(bool paused) {
    _application.engine().SetPaused(paused);
    Step();
}

std::optional<ui::Widget> Driver::FindWidget(std::string_view name) {
    std::optional<ui::Widget> best;
    for (ui::Widget& widget : ui::VisibleWidgets(name)) {
        // A later widget replaces the best one unless that would trade a clickable widget for one
        // that is not. Of a clickable and then a plain one the first stays; of two alike the later
        // wins, so the result depends on the order of VisibleWidgets.
        if (!best || widget.clickable || !best->clickable) best = std::move(widget);
    }
    return best;
}

void Driver::ForgetCaptures() {
    (void)Log::TakeLines();
    (void)kits::TakeEvents();
    (void)Playback::current().TakeStarted();
}

void Driver::Shot(const std::string& path) {
    if (!_easel) _easel = std::make_unique<Easel>();
    _easel->drawer.Draw().Read().SavePng(path);
}
