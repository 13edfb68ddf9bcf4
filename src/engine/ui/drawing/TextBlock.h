#pragma once

#include <compare>
#include <memory>
#include <string>

#include "engine/ui/Geometry.h"

namespace engine {

struct Font {
    std::string Family = "Inter";
    int Weight = 500;
    // How far to lower the letters, as a share of their size, for them to look centred in their line.
    float Drop = 0;

    auto operator<=>(const Font&) const = default;
};

enum class TextAlign { Left, Center, Right };

// No text is drawn smaller.
inline constexpr float SmallestTextSize = 18;

// A text with all that decides its shape.
struct TextBlock {
    std::string Content;
    bool Rich = true;
    Font Face;
    float Size = 24;
    // Of every size in the block, for a text that has to shrink.
    float Scale = 1;
    float LineSpacing = 1;
    TextAlign Alignment = TextAlign::Left;
    // Lines break between words to stay within this; 0 for no limit.
    float WrapWidth = 0;
    // With a limit, lines also break inside words and the last one may end in an ellipsis.
    int LineLimit = 0;

    auto operator<=>(const TextBlock&) const = default;
};

struct TextMetrics {
    Vec2 Size;
    int Lines = 1;
    bool Ellipsized = false;
};

// Knows the fonts. Until the desktop installs the real one, sizes are estimated from the number of letters.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual TextMetrics Measure(const TextBlock& block) = 0;

    static TextMeasurer& Current();
    static void Install(std::unique_ptr<TextMeasurer> measurer);
};

}  // namespace engine
