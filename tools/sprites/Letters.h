#pragma once

#include <string>
#include <string_view>

namespace sprites {

// The SVG with each <text> turned into a <path> of its letters' outlines, which draws as librsvg draws the text but
// needs no fonts. The path keeps the text's other attributes, such as its fill and opacity. Text that this does not
// know how to lay out as librsvg would, such as a <tspan> or letter-spacing, is an error.
std::string OutlineLetters(std::string_view svg);

}  // namespace sprites
