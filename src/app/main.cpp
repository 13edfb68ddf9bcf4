/*
 * Reads the command line and plays the game until the window stops running. The data folder, the
 * window, the speakers and the game are made in that order, and the last three are destroyed in
 * reverse, so the game quits while its window and speakers still exist. An exception ends in a
 * message and a failing exit code.
 */
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "app/DugoutApp.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/desktop/Speakers.h"
#include "engine/desktop/Window.h"

using namespace engine;

namespace {

struct Options {
    // Left empty without the option, which makes Play use the default folder.
    std::string Data;
    std::string Size;
    bool Verbose = false;
};

void Play(const Options& options) {
    if (options.Verbose) Log::SetEcho(Log::Echo::Everything);
    // First, so that a second copy of the game shows no window.
    Application::OpenDataFolder(options.Data.empty() ? Application::DefaultDataFolder().string() : options.Data);
    Window window(PixelSize::Parse(options.Size));
    window.SetIcon("Sprites/WindowIcon");
    const Speakers speakers;
    const DugoutApp game;
    window.Run();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App commandLine("Dugout: one ballplayer's career, from the first contract to retirement.", "dugout");
    commandLine
        .add_option("--data", options.Data, "Keep saves, settings and the log here, not in $XDG_DATA_HOME/dugout")
        ->type_name("DIR");
    // The check runs only when the option is given; CLI11 refuses the value if the text returned
    // is not empty.
    commandLine.add_option("--size", options.Size, "The window's size in pixels, such as 540x960")
        ->type_name("WxH")
        ->check([](const std::string& text) { return PixelSize::Parse(text) ? "" : "not a size such as 540x960"; });
    commandLine.add_flag("--verbose", options.Verbose, "Copy the log to the terminal");
    // Returns from main on a bad option, and after printing the help.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        Play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
