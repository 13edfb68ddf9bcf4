/*
 * Turns the lines of a recipe into SVG files. A first word that ends in a slash opens a family,
 * setting the folder and the values shared by the lines after it; any other line fills a stencil
 * and writes one sprite. Family lines must therefore come before their sprites.
 */
#include "sprites/Cutter.h"

#include <fstream>
#include <stdexcept>

#include "engine/Files.h"
#include "engine/Strings.h"
#include "sprites/Letters.h"

namespace sprites {
namespace {

namespace fs = std::filesystem;
using namespace engine;

std::string ReadText(const fs::path& path) {
    const auto text = Files::Read(path);
    if (!text) throw std::runtime_error("there is no " + path.filename().string());
    return *text;
}

}  // namespace

void SpriteCutter::Follow(std::string_view line) {
    const auto words = Strings::SplitNonEmpty(line, ' ');
    if (words.empty() || words[0].starts_with('#')) return;

    const bool isFamily = words[0].ends_with('/');
    // A family starts afresh, with nothing from the one before. A sprite works on a copy, so what
    // it overrides doesn't reach the next sprite.
    auto values = isFamily ? Values() : _familyValues;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const auto pair = Strings::Split(words[i], '=');
        // A value can hold neither a space nor a second equals sign: a=b=c gives three parts.
        if (pair.size() != 2) throw std::runtime_error(words[i] + " is not key=value");
        values[pair[0]] = pair[1];
    }
    if (isFamily) {
        _folder = _output / words[0];
        _familyValues = std::move(values);
    } else {
        // Only a default: a name given by the sprite or its family stays.
        values.try_emplace("name", words[0]);
        Write(words[0], Fill("{stencil}", values, 0));
    }
}

// Values are filled in turn, so with a=x{b} and b=1, {a} becomes x1. The depth limit turns a value
// that leads back to itself into an error.
std::string SpriteCutter::Fill(std::string_view text, const Values& values, int depth) const {
    if (depth > 8) throw std::runtime_error("a stencil includes itself");
    std::string filled;
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const auto close = text.find('}', open);
        // Without a closing brace the key is the rest of the text, which the error then shows.
        const std::string key(text.substr(open + 1, close - open - 1));
        const auto found = values.find(key);
        if (close == std::string_view::npos || found == values.end()) throw std::runtime_error(key + " has no value");

        const auto& value = found->second;
        filled += text.substr(0, open);
        filled +=
            Fill(value.starts_with('@') ? ReadText(_stencils / (value.substr(1) + ".svg")) : value, values, depth + 1);
        text.remove_prefix(close + 1);
    }
    return filled += text;
}

// Letters would be laid out while the game draws, under the lock of the fonts; their outlines are drawn like any
// other path.
void SpriteCutter::Write(const std::string& name, const std::string& svg) const {
    const bool outline = _letters == Letters::Outline && svg.find("<text") != std::string::npos;
    // Done before the file is opened, so letters that can't be outlined leave an earlier file as
    // it was.
    const std::string written = outline ? OutlineLetters(svg) : svg;
    fs::create_directories(_folder);
    std::ofstream file(_folder / (name + ".svg"));
    // The flush makes a failed write show here rather than pass unnoticed when the file closes.
    if (!(file << written << std::flush)) throw std::runtime_error("cannot write " + name);
}

}  // namespace sprites
