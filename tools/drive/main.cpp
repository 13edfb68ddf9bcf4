// Plays without a window: one command a line on standard input, one line of JSON for each on standard output.
#include <cstdint>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "app/DugoutApp.h"
#include "drive/Driver.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Random.h"

using namespace engine;

int main(int count, char** arguments) {
    std::string data;
    // CLI11 checks only what the command line gives, so this default has to parse by itself.
    std::string size = "720x1280";
    std::uint64_t seed = 1;
    bool draws = false;

    CLI::App options("Commands: wait SECONDS, tap X Y, tap PATH, scroll X Y DY, type TEXT, look, shot FILE");
    options.add_option("--data", data, "The folder for saves, preferences and the log")->required();
    options.add_option("--seed", seed, "The same seed and commands give the same game");
    // An empty answer means valid to CLI11. Refusing other texts here is what allows the parsed
    // size to be dereferenced below without a test.
    options.add_option("--size", size, "The window's size, as WxH")->check([](const std::string& text) {
        return PixelSize::Parse(text) ? "" : "not a size such as 720x1280";
    });
    options.add_flag("--draw", draws, "Draw and time every frame");
    // For --help or a bad option this returns from main, before the data folder is opened.
    CLI11_PARSE(options, count, arguments);

    Log::SetEcho(Log::Echo::Failures);
    const bool ran = Log::Guard([&] {
        // Locals are destroyed in reverse, so the driver outlives the game as well as preceding
        // it. The seed is set before the game is made.
        Driver driver(*PixelSize::Parse(size), draws);
        Random::Seed(seed);
        Application::OpenDataFolder(data);
        const DugoutApp game;
        driver.RunFrame();
        driver.Serve(std::cin, std::cout);
    });
    return ran ? 0 : 1;
}
