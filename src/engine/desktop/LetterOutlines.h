#pragma once

#include <string>

// The outlines of a line of letters, laid out as the SVG reader (librsvg) lays out an SVG's text, so that a picture
// can carry paths in place of letters and be drawn without fonts.
namespace engine::LetterOutlines {

enum class Anchor { Start, Middle, End };
enum class Slant { Normal, Italic, Oblique };

// A line of an SVG <text>, in the picture's units.
struct Letters {
    std::string Content;
    // A family, or several separated by commas, as Pango takes them.
    std::string Family;
    int Weight = 400;
    Slant Slant = Slant::Normal;
    double Size = 16;
    // Where the baseline starts, ends or has its middle, as `Anchor` says.
    double X = 0;
    double Y = 0;
    Anchor Anchor = Anchor::Start;
};

// SVG path data for the letters, filled with the nonzero rule, or nothing for a line without letters. The fonts are
// those that Typesetter loads, unhinted, and the path is the one that librsvg would fill for the same <text>.
std::string PathOf(const Letters& letters);

}  // namespace engine::LetterOutlines
