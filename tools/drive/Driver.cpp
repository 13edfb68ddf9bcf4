/*
 * Plays the game by text commands and answers in JSON. Serve reads them line by line until the
 * game quits; Execute splits off the command word, calls the method for it and turns standard
 * exceptions into an error answer. The game advances in RunFrame: a tap, scroll or typing hands
 * its event to Input and runs one frame, a wait runs as many as fit its seconds, and look and shot
 * run none. When frames are drawn and timed, RunFrame records them, and FrameTimes sums them up
 * for look.
 */
#include "drive/Driver.h"

#include <algorithm>
#include <chrono>
#include <istream>
#include <ostream>
#include <ranges>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/FrameLoop.h"
#include "engine/Http.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/OrderedMap.h"
#include "engine/Scene.h"
#include "engine/Strings.h"
#include "engine/ui/Input.h"
#include "engine/ui/panels/ScreenFrame.h"

using namespace engine;

namespace {

// Nothing unless the text is exactly that many numbers.
std::optional<std::vector<float>> ParseNumbers(std::string_view text, std::size_t count) {
    std::vector<float> numbers;
    for (const auto& word : Strings::SplitNonEmpty(text, ' ')) {
        const auto number = Strings::ParseDouble(word);
        // Written as a negation so that NaN, which fails this comparison, is turned away together
        // with infinity and numbers too large.
        if (!number || !(std::abs(*number) < 1e9)) return std::nullopt;
        numbers.push_back(static_cast<float>(*number));
    }
    return numbers.size() == count ? std::optional(numbers) : std::nullopt;
}

std::vector<float> RequireNumbers(std::string_view text, std::size_t count, std::string_view usage) {
    const auto numbers = ParseNumbers(text, count);
    if (!numbers) throw std::invalid_argument(fmt::format("expected: {}", usage));
    return *numbers;
}

// The smallest value that has the given share of all values at or below it. share must lie above 0
// and at most at 1. For five values and 0.5, the ceiling of 2.5 is 3, which gives the third
// smallest. The copy is needed, since nth_element reorders it.
double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    const auto place = values.begin() + CeilToInt(share * static_cast<double>(values.size())) - 1;
    std::ranges::nth_element(values, place);
    return RoundHalfEven(*place, 2);
}

// One refresh of a 60 Hz display.
constexpr double RefreshMilliseconds = 1000. / 60;

}  // namespace

Driver::Driver(PixelSize size, bool draws, bool times)
    : _renderer(size), _box(size), _draws(draws), _times(draws && times) {
    if (!Clock::IsVirtual()) Clock::UseVirtual();
    Http::SetFramesWait(true);
}

void Driver::Serve(std::istream& input, std::ostream& output) {
    for (std::string line; !Application::IsQuitRequested() && std::getline(input, line);) {
        if (line.ends_with('\r')) line.pop_back();
        // endl flushes, so whoever writes the commands gets an answer before sending the next;
        // blank lines get none.
        if (!Strings::Trim(line).empty()) output << ToJsonText(Execute(line)) << std::endl;
    }
}

Json Driver::Execute(std::string_view line) {
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    const auto command = line.substr(0, line.find(' '));
    // Just one space is cut off, so "type" followed by two spaces and "Jo" types " Jo". The min
    // covers a command with nothing after it.
    const auto rest = line.substr(std::min(command.size() + 1, line.size()));
    try {
        if (command == "look") return Look();
        if (command == "wait") {
            Wait(RequireNumbers(rest, 1, "wait SECONDS")[0]);
        } else if (command == "tap") {
            // Two numbers are a pixel; anything else is taken for a button's path.
            const auto point = ParseNumbers(rest, 2);
            point ? Tap(Vec2{point->at(0), point->at(1)}) : Tap(Strings::Trim(rest));
        } else if (command == "scroll") {
            const auto numbers = RequireNumbers(rest, 3, "scroll X Y DY");
            Scroll({numbers[0], numbers[1]}, numbers[2]);
        } else if (command == "type") {
            Type(rest);
        } else if (command == "shot") {
            Shot(Strings::Trim(rest));
        } else {
            throw std::invalid_argument(fmt::format("unknown command \"{}\"", command));
        }
        return {{"ok", true}};
    } catch (const std::exception& error) {
        return {{"error", error.what()}};
    }
}

void Driver::RunFrame(std::chrono::steady_clock::time_point began) {
    // A window's frames never wait for the game's services: their answers come in between frames, and the frame after
    // takes them. The driver waits for them to come in, so that runs repeat, before the frame's time starts, and so
    // does what the game leaves to the time between frames; whatever that took is left out of the frame's time.
    const auto waitBegan = std::chrono::steady_clock::now();
    Http::AwaitResponses();
    FrameLoop::RunBetweenFrames();
    // began is earlier than the wait when an input event came first, so handling it counts too: 3
    // ms for the event, 40 ms of waiting and 10 ms of frame and drawing give 13 ms.
    const auto start = began + (std::chrono::steady_clock::now() - waitBegan);
    FrameLoop::RunFrame();
    if (!_draws) return;
    const bool drew = !_renderer.Draw(start).IsEmpty();
    if (!_times) return;
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // A frame with nothing to draw may still prepare what is to come.
    if (!drew) {
        _slowestIdle = std::max(_slowestIdle, milliseconds);
        return;
    }
    // Frames that drew nothing are left out, so the frame numbers in FrameTimes count drawn frames
    // only.
    _frames.push_back({milliseconds, PanelsOnDisplay()});
}

std::vector<std::string> Driver::PanelsOnDisplay() {
    // The ScreenFrame found last is kept and searched for again only when it is gone or inactive.
    if (!_screenFrame || !_screenFrame->GetObject().IsActiveInHierarchy())
        _screenFrame = Scene::FindComponent<ScreenFrame>();
    return _screenFrame ? _screenFrame->IdsOnDisplay() : std::vector<std::string>{};
}

void Driver::Wait(double seconds) {
    if (seconds < 0) throw std::invalid_argument("time does not run backwards");
    // Less than half a frame rounds to none. The quit is checked before each frame, so a game that
    // ends cuts the wait short.
    for (int frames = RoundToInt(seconds / Clock::VirtualFrameSeconds); frames > 0 && !Application::IsQuitRequested();
         --frames) {
        RunFrame();
    }
}

void Driver::Tap(Vec2 pixel) {
    TapScreen(_box.ToScreen(pixel));
}

void Driver::Tap(std::string_view path) {
    auto buttons = Sight::Take().Buttons;
    // An exact path goes first; otherwise a button whose path is also the ending of another's
    // could not be tapped by path.
    const auto exact = std::ranges::find(buttons, path, &Sight::Button::Path);
    if (exact != buttons.end()) return TapScreen(exact->Point);

    std::erase_if(buttons, [&](const auto& button) { return !button.Path.ends_with(fmt::format("/{}", path)); });
    if (buttons.empty()) throw std::runtime_error(fmt::format("no tap reaches \"{}\" now", path));
    if (buttons.size() > 1) throw std::runtime_error(fmt::format("{} buttons end in \"{}\"", buttons.size(), path));
    TapScreen(buttons.front().Point);
}

void Driver::TapScreen(Vec2 point) {
    const auto began = std::chrono::steady_clock::now();
    // The touch is complete before the frame runs, so one tap costs one frame and no pointer stays
    // down.
    Input::PressPointer(point);
    Input::ReleasePointer(point);
    Input::CancelPointer();
    RunFrame(began);
}

void Driver::Scroll(Vec2 pixel, float distance) {
    const auto began = std::chrono::steady_clock::now();
    Input::Scroll(_box.ToScreen(pixel), distance / _box.Scale);
    RunFrame(began);
}

void Driver::Type(std::string_view text) {
    if (!Input::FocusedField()) throw std::runtime_error("no field has the focus");
    const auto began = std::chrono::steady_clock::now();
    Input::Type(text);
    RunFrame(began);
}

Json Driver::Look() const {
    const Sight sight = Sight::Take();
    Json answer{{"panels", sight.Panels},
                {"texts", Json::array()},
                {"buttons", Json::array()},
                {"failures", Log::FailureCount()}};
    for (const auto& text : sight.Texts) {
        answer["texts"].push_back({{"path", text.Path}, {"text", text.Content}, {"clipped", text.Clipped}});
    }
    for (const auto& button : sight.Buttons) {
        // Converted back to the pixels that tap accepts, so a bot can send them as they are.
        const Vec2 pixel = _box.ToPixel(button.Point);
        answer["buttons"].push_back({{"path", button.Path}, {"x", RoundToInt(pixel.X)}, {"y", RoundToInt(pixel.Y)}});
    }
    if (_times) answer["frame_ms"] = FrameTimes();
    return answer;
}

// The spread of the frames drawn so far; the slowest five with the panels on screen; the process's first frame, which
// finds the fonts and draws everything; the slowest of the frames that drew nothing; and for each panel that was on top
// in the frames after the first, its slowest frame and how many took longer than a refresh.
Json Driver::FrameTimes() const {
    std::vector<double> times;
    for (const auto& frame : _frames) times.push_back(frame.Milliseconds);
    // Positions are sorted instead of the frames, so each keeps its frame number; equal times stay
    // in order.
    std::vector<std::size_t> order(_frames.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::ranges::stable_sort(order, std::ranges::greater{}, [&](std::size_t i) { return _frames[i].Milliseconds; });

    Json slowest = Json::array();
    for (const std::size_t i : order | std::views::take(5)) {
        slowest.push_back(
            {{"ms", RoundHalfEven(_frames[i].Milliseconds, 2)}, {"frame", i}, {"panels", _frames[i].Panels}});
    }
    OrderedMap<std::string, std::vector<double>> onTop;
    for (const auto& [milliseconds, panels] : _frames | std::views::drop(1))
        onTop[panels.empty() ? std::string("(none)") : panels.back()].push_back(milliseconds);
    Json screens = Json::object();
    for (const auto& [panel, frames] : onTop) {
        screens[panel] = {
            {"frames", frames.size()},
            {"median", Percentile(frames, 0.5)},
            {"max", RoundHalfEven(std::ranges::max(frames), 2)},
            {"over_refresh", std::ranges::count_if(frames, [](double ms) { return ms > RefreshMilliseconds; })}};
    }
    // ranges::max needs at least one value, hence the checks for no frames; Percentile has its
    // own.
    return {{"median", Percentile(times, 0.5)},
            {"p99", Percentile(times, 0.99)},
            {"max", times.empty() ? 0. : RoundHalfEven(std::ranges::max(times), 2)},
            {"first", times.empty() ? 0. : RoundHalfEven(times.front(), 2)},
            {"idle_max", RoundHalfEven(_slowestIdle, 2)},
            {"slowest", std::move(slowest)},
            {"screens", std::move(screens)}};
}

void Driver::Shot(const std::filesystem::path& file) {
    // Draws by itself, so a driver that does not draw its frames can still take a picture; this
    // drawing is not timed.
    _renderer.Draw();
    _renderer.SavePng(file);
}
