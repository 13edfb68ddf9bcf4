#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Color.h"

namespace engine {

// A stretch of text in one style.
struct TextRun {
    std::string Content;
    bool Bold = false;
    bool Italic = false;
    std::optional<Color> Tint;
    std::optional<float> Size;
};

// Reads <b>, <i>, <color=#RRGGBB> and <size=N>, with or without quotes. Any other tag, and one without its partner,
// stays in the text.
std::vector<TextRun> ParseRichText(std::string_view text);

// What a reader sees of the text.
std::string WithoutTags(std::string_view text);

// Rich text that shows what somebody typed, tags and all.
std::string AsTyped(std::string text);

}  // namespace engine
