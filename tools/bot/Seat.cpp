/*
 * Passes a bot's commands to the driver and turns whatever goes wrong into exceptions. Taps,
 * scrolls, typing and waits go through Send, which journals them; looks go straight to the driver
 * and leave no line. Look repeats Glance until a view has buttons and no clipped text, and lets
 * the game run on in between.
 */
#include "bot/Seat.h"

#include <stdexcept>

#include <fmt/format.h>
#include <unistd.h>

#include "engine/Application.h"
#include "engine/Json.h"

using namespace engine;

namespace {

constexpr double GlanceSeconds = 0.2;
// A text may be cut off for a moment while it slides in.
constexpr double LongestClippedSeconds = 2;
constexpr double LongestWithoutButtonsSeconds = 20;
// Real time. A command that takes longer has hung, and the alarm ends the process.
constexpr unsigned LongestCommandSeconds = 120;

[[noreturn]] void Reject(std::string_view fault, const View::Text& text) {
    throw std::runtime_error(fmt::format("{}: {} \"{}\"", fault, text.Path, text.Content));
}

}  // namespace

// A bot's run lasts a career, and it looks at every step: it draws without timing the frames.
Seat::Seat(const std::filesystem::path& journal, bool draws)
    : _journal(journal, std::ios::app), _driver({}, draws, false) {
    // Report in main.cpp counts these lines as starts, so its search text must match.
    Note("the game starts");
    _driver.RunFrame();
}

View Seat::Look() {
    double clippedFor = 0;
    for (double waited = 0; waited < LongestWithoutButtonsSeconds; waited += GlanceSeconds) {
        View view = Glance();
        const auto* clipped = view.FindClippedText();
        if (!clipped && !view.Buttons.empty()) return view;
        // One glance without clipping starts the count again; at 0.2 seconds each, the eleventh
        // clipped glance in a row passes 2 seconds.
        clippedFor = clipped ? clippedFor + GlanceSeconds : 0;
        if (clippedFor > LongestClippedSeconds) Reject("Clipped", *clipped);
        Wait(GlanceSeconds);
    }
    throw std::runtime_error("A dead end: there is nothing to tap");
}

View Seat::Glance() {
    View view = View::Parse(_driver.Execute("look"));
    // Checked before the quit, so a failure logged on the way out is not taken for an ordinary
    // end.
    if (view.Failures > 0) throw std::runtime_error("A failure has been logged");
    if (Application::IsQuitRequested()) throw GameQuit{};
    if (const auto* text = view.FindUnfinishedText()) Reject("Unfinished", *text);
    return view;
}

void Seat::Tap(const View::Button& button) {
    Send(fmt::format("tap {} {}", button.X, button.Y), button.Path);
}

void Seat::Scroll(int x, int y, int distance) {
    Send(fmt::format("scroll {} {} {}", x, y, distance));
}

void Seat::Type(std::string_view text) {
    Send(fmt::format("type {}", text));
}

void Seat::Wait(double seconds) {
    Send(fmt::format("wait {}", seconds));
}

void Seat::Note(std::string_view text) {
    _journal << "# " << text << std::endl;
}

void Seat::Send(const std::string& command, std::string_view remark) {
    _journal << command << (remark.empty() ? "" : "  # ") << remark << std::endl;
    ::alarm(LongestCommandSeconds);
    const Json answer = _driver.Execute(command);
    // A type without a focused field is answered with an error too, and that one is let pass.
    if (answer.contains("error") && !command.starts_with("type ")) {
        throw std::runtime_error(answer.at("error").get<std::string>());
    }
}
