// Plays the real application without a display or a sound device, in frames of 1/60 s. Input goes through the real hit
// testing, and nothing here can change game state. Positions are pixels from the top left.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/Application.h"
#include "platform/kits/Advertising.h"
#include "platform/scene/Input.h"
#include "platform/ui/Widgets.h"

struct DriverOptions : Options {
    kits::AdEnding ads = kits::AdEnding::Reward;
};

class Driver {
public:
    static constexpr float kFrameSeconds = 1.f / 60;

    explicit Driver(const DriverOptions& options);
    ~Driver();

    void Step(int frames = 1);
    // Press, a frame, release, a frame.
    void Tap(Vec2 point);
    // Taps the centre of the visible widget whose object has that name; an Error if there is none.
    void Click(std::string_view name);
    // Over ten frames.
    void Drag(Vec2 from, Vec2 to);
    void Press(Key key);
    void SetPaused(bool paused);
    void Quit() { _application.engine().Quit(); }

    // Of several with that name, the topmost that can be clicked, or else the topmost.
    [[nodiscard]] static std::optional<ui::Widget> FindWidget(std::string_view name);
    // Drops the log lines, events and sounds kept so far, which would otherwise grow through a long run.
    static void ForgetCaptures();
    // Draws the frame and saves it as PNG.
    void Shot(const std::string& path);

    [[nodiscard]] bool hasQuit() { return _application.engine().hasQuit(); }
    [[nodiscard]] bool isOlder() const { return _application.isOlder(); }

private:
    struct Easel;

    void Point(PointerInput::Kind kind, Vec2 point);

    Application _application;
    std::unique_ptr<Easel> _easel;  // Made for the first picture.
};
