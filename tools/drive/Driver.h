#pragma once

#include <chrono>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/Sight.h"
#include "engine/Handle.h"
#include "engine/JsonFwd.h"
#include "engine/desktop/Renderer.h"

namespace engine {
class ScreenFrame;
}

// Plays whatever scene is loaded as a player would, without a window and on the virtual clock. Make it before the
// scene. Coordinates are window pixels from the top left.
class Driver {
public:
    // With `draws`, every frame is drawn as the window would, and timed unless `times` is false: the times of a whole
    // run are kept, and summed up at each look, which a long run that only needs the drawing does without.
    explicit Driver(engine::PixelSize size = {}, bool draws = false, bool times = true);

    // Answers each line with one line of JSON, until the input ends or the game quits.
    void Serve(std::istream& input, std::ostream& output);
    // One of: wait SECONDS, tap X Y, tap PATH, scroll X Y DY, type TEXT, look, shot FILE. A command that cannot be
    // carried out is answered with {"error": ...}.
    engine::Json Execute(std::string_view line);

    // The commands themselves, which throw instead.
    void Wait(double seconds);
    void Tap(engine::Vec2 pixel);
    // A button's path, or an ending of it that only one button has.
    void Tap(std::string_view path);
    // A positive distance, in pixels, brings later content into view.
    void Scroll(engine::Vec2 pixel, float distance);
    void Type(std::string_view text);
    engine::Json Look() const;
    void Shot(const std::filesystem::path& file);

    // Timed from `began`: a frame that follows a tap, a scroll or typing is timed from the moment that input came, as
    // the window delivers it inside the frame.
    void RunFrame(std::chrono::steady_clock::time_point began = std::chrono::steady_clock::now());

protected:
    // A point of the canvas, whatever the window's size.
    void TapScreen(engine::Vec2 point);

private:
    // A drawn frame, with the panels on screen when it was drawn, bottom first.
    struct TimedFrame {
        double Milliseconds = 0;
        std::vector<std::string> Panels;
    };

    engine::Json FrameTimes() const;
    // The panels on display, bottom first.
    std::vector<std::string> PanelsOnDisplay();

    engine::Renderer _renderer;
    engine::Letterbox _box;
    bool _draws;
    bool _times;
    std::vector<TimedFrame> _frames;
    double _slowestIdle = 0;
    // Kept between frames, so that the scene is searched only when the frame is gone or hidden.
    engine::Handle<engine::ScreenFrame> _screenFrame;
};
