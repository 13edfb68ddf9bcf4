// Makes the families of sprites (badges, portraits, icons) from stencils. assets/Sprites/recipes.txt explains how.

#include <fstream>
#include <iostream>
#include <map>

#include <fmt/format.h>

#include "engine/Files.h"
#include "engine/Strings.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

using Values = std::map<std::string, std::string>;

std::string ReadText(const fs::path& path) {
    const auto text = Files::Read(path);
    if (!text) throw std::runtime_error("there is no " + path.filename().string());
    return *text;
}

// Follows the recipe file line by line.
class SpriteCutter {
public:
    SpriteCutter(fs::path stencils, fs::path output) : _stencils(std::move(stencils)), _output(std::move(output)) {}

    void Follow(std::string_view line) {
        const auto words = Strings::SplitNonEmpty(line, ' ');
        if (words.empty() || words[0].starts_with('#')) return;

        const bool isFamily = words[0].ends_with('/');
        auto values = isFamily ? Values() : _familyValues;
        for (std::size_t i = 1; i < words.size(); ++i) {
            const auto pair = Strings::Split(words[i], '=');
            if (pair.size() != 2) throw std::runtime_error(words[i] + " is not key=value");
            values[pair[0]] = pair[1];
        }
        if (isFamily) {
            _folder = _output / words[0];
            _familyValues = std::move(values);
        } else {
            values.try_emplace("name", words[0]);
            Write(words[0], Fill("{stencil}", values, 0));
        }
    }

private:
    std::string Fill(std::string_view text, const Values& values, int depth) const {
        if (depth > 8) throw std::runtime_error("a stencil includes itself");
        std::string filled;
        for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
            const auto close = text.find('}', open);
            const std::string key(text.substr(open + 1, close - open - 1));
            const auto found = values.find(key);
            if (close == std::string_view::npos || found == values.end())
                throw std::runtime_error(key + " has no value");

            const auto& value = found->second;
            filled += text.substr(0, open);
            filled += Fill(value.starts_with('@') ? ReadText(_stencils / (value.substr(1) + ".svg")) : value, values,
                           depth + 1);
            text.remove_prefix(close + 1);
        }
        return filled += text;
    }

    void Write(const std::string& name, const std::string& svg) const {
        fs::create_directories(_folder);
        std::ofstream file(_folder / (name + ".svg"));
        if (!(file << svg << std::flush)) throw std::runtime_error("cannot write " + name);
    }

    fs::path _stencils;
    fs::path _output;
    fs::path _folder;
    Values _familyValues;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: dugout-sprites SOURCE_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    const auto recipes = fs::path(argv[1]) / "recipes.txt";
    SpriteCutter cutter(fs::path(argv[1]) / "Stencils", argv[2]);
    int number = 0;
    try {
        for (const auto& line : Strings::Split(ReadText(recipes), '\n')) {
            ++number;
            cutter.Follow(line);
        }
    } catch (const std::exception& error) {
        std::cerr << fmt::format("{}:{}: {}\n", recipes.string(), number, error.what());
        return 1;
    }
}
