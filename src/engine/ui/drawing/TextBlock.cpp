/*
 * Keeps the one text measurer in use, starting with one that reckons by letter count. Installing
 * another destroys the one before, so a reference from Current must not be kept across that.
 */
#include "engine/ui/drawing/TextBlock.h"

#include <algorithm>

#include "engine/Numbers.h"
#include "engine/Strings.h"
#include "engine/ui/drawing/RichText.h"

namespace engine {
namespace {

// Takes all letters to be equally wide.
class EstimatingMeasurer final : public TextMeasurer {
public:
    TextMetrics Measure(const TextBlock& block) override {
        const float size = block.Size * block.Scale;
        TextMetrics metrics{.Lines = 0};
        for (const auto& line : Strings::Split(block.Rich ? WithoutTags(block.Content) : block.Content, '\n')) {
            // Ten letters at size 24 come to 132; with a wrap width of 100 they take 2 lines and
            // are 100 wide and 57.6 high.
            const float width = static_cast<float>(Strings::Decode(line).size()) * size * 0.55f;
            const bool wraps = block.WrapWidth > 0 && width > block.WrapWidth;
            metrics.Size.X = std::max(metrics.Size.X, wraps ? block.WrapWidth : width);
            metrics.Lines += wraps ? CeilToInt(width / block.WrapWidth) : 1;
        }
        metrics.Ellipsized = block.LineLimit > 0 && metrics.Lines > block.LineLimit;
        if (metrics.Ellipsized) metrics.Lines = block.LineLimit;
        metrics.Size.Y = static_cast<float>(metrics.Lines) * size * 1.2f;
        return metrics;
    }
};

std::unique_ptr<TextMeasurer>& Installed() {
    // The holder is never destroyed, so texts can still be measured while other statics are torn
    // down at exit.
    static auto& measurer = *new std::unique_ptr<TextMeasurer>(new EstimatingMeasurer);
    return measurer;
}

}  // namespace

TextMeasurer& TextMeasurer::Current() {
    return *Installed();
}

void TextMeasurer::Install(std::unique_ptr<TextMeasurer> measurer) {
    Installed() = std::move(measurer);
}

}  // namespace engine
