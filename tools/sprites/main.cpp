// Makes the families of sprites (badges, portraits, icons) from stencils. assets/Sprites/recipes.txt explains how.
// The letters of the sprites become paths, so that the game draws them without laying out text.

#include <iostream>

#include <fmt/format.h>

#include "engine/Files.h"
#include "engine/Strings.h"
#include "play/SanitizerDefaults.h"
#include "sprites/Cutter.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    using namespace engine;
    if (argc != 3) {
        std::cerr << "Usage: dugout-sprites SOURCE_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    const auto recipes = fs::path(argv[1]) / "recipes.txt";
    sprites::SpriteCutter cutter(fs::path(argv[1]) / "Stencils", argv[2]);
    int number = 0;
    try {
        const auto text = Files::Read(recipes);
        if (!text) throw std::runtime_error("there is no " + recipes.filename().string());
        for (const auto& line : Strings::Split(*text, '\n')) {
            ++number;
            cutter.Follow(line);
        }
    } catch (const std::exception& error) {
        std::cerr << fmt::format("{}:{}: {}\n", recipes.string(), number, error.what());
        return 1;
    }
}
