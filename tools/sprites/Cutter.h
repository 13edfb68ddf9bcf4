#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace sprites {

// Follows assets/Sprites/recipes.txt line by line, and writes each sprite as an SVG file into its family's folder.
class SpriteCutter {
public:
    // Whether the sprites keep their <text>, or have paths of the letters in their place.
    enum class Letters { Keep, Outline };

    SpriteCutter(std::filesystem::path stencils, std::filesystem::path output, Letters letters = Letters::Outline)
        : _stencils(std::move(stencils)), _output(std::move(output)), _letters(letters) {}

    void Follow(std::string_view line);

private:
    using Values = std::map<std::string, std::string>;

    std::string Fill(std::string_view text, const Values& values, int depth) const;
    void Write(const std::string& name, const std::string& svg) const;

    std::filesystem::path _stencils;
    std::filesystem::path _output;
    Letters _letters;
    std::filesystem::path _folder;
    Values _familyValues;
};

}  // namespace sprites
