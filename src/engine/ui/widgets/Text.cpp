/*
 * Fits a text into a room and paints it. ComputeFitting tries the natural size, then wrapping,
 * then smaller scales, and last a line limit; FitInto keeps the latest result while the room stays
 * the same. Layout asks through MeasureWidth and MeasureHeight, while Paint, InkWithin and IsCut
 * use the kept fitting. A change of text or style must go with Invalidate, or a stale fitting
 * would be drawn.
 */
#include "engine/ui/widgets/Text.h"

#include <algorithm>

#include "engine/Numbers.h"
#include "engine/ui/drawing/Painter.h"

namespace engine {
namespace {

constexpr float ShrinkStep = 0.93f;
// In a crowded row a text gives way down to this many times its size.
constexpr float LeastWidthInSizes = 3;
// A line has air above and below its letters, which a tight rect may take.
constexpr float AirInSizes = 0.3f;
constexpr float Rounding = 0.5f;

TextMetrics Measure(const TextBlock& block) {
    return TextMeasurer::Current().Measure(block);
}

float SmallestScale(const Text::Style& style) {
    // The scale that brings the style down to SmallestTextSize; a style already below that is not
    // enlarged.
    return style.Shrinks ? std::min(1.f, SmallestTextSize / style.Size) : 1;
}

bool FitsHeight(const TextBlock& block, const TextMetrics& metrics, float height) {
    return metrics.Size.Y - block.Size * block.Scale * AirInSizes <= height;
}

}  // namespace

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Invalidate();
}

Text::Style& Text::EditStyle() {
    // Runs before the caller's edits, so a reference kept for later changes could leave an old
    // fitting in place.
    Invalidate();
    return _style;
}

void Text::Invalidate() {
    _fitting.reset();
    GetRect().InvalidateLayout();
}

TextBlock Text::NaturalBlock() const {
    return {.Content = _text,
            .Rich = _style.Rich,
            .Face = _style.Face,
            .Size = _style.Size,
            .LineSpacing = _style.LineSpacing,
            .Alignment = _style.Alignment};
}

float Text::PreferredWidth() const {
    return Measure(NaturalBlock()).Size.X;
}

float Text::PreferredHeight() const {
    return MeasureHeight(GetRect().Width()).Preferred;
}

Extent Text::MeasureWidth() const {
    const float width = PreferredWidth();
    return {_style.Overflows ? width : std::min(width, _style.Size * LeastWidthInSizes), width};
}

Extent Text::MeasureHeight(float width) const {
    // A single line keeps its height when it shrinks, so that its neighbours stay put.
    const float natural = Measure(NaturalBlock()).Size.Y;
    const float height = _style.MaxLines == 1
                             ? natural
                             : std::max(natural, ComputeFitting({width, Placement::Unlimited}).Metrics.Size.Y);
    return {height, height};
}

const Text::Fitting& Text::FitInto(Vec2 room) const {
    // Only one result is kept, so the returned reference describes this room until a call with
    // another room or an Invalidate.
    if (!_fitting || _fitting->Room != room) _fitting = ComputeFitting(room);
    return *_fitting;
}

Text::Fitting Text::ComputeFitting(Vec2 room) const {
    TextBlock block = NaturalBlock();
    TextMetrics metrics = Measure(block);
    if (_style.Overflows) return {room, block, metrics};

    const float width = std::max(room.X + Rounding, 1.f);
    const auto fits = [&] {
        return metrics.Size.X <= width && FitsHeight(block, metrics, room.Y) &&
               (_style.MaxLines == 0 || metrics.Lines <= _style.MaxLines);
    };
    if (fits()) return {room, block, metrics};

    block.WrapWidth = width;
    // Each round takes 0.93 of the last scale, and the max lands exactly on the smallest, which is
    // tried once before the loop ends.
    for (const float smallest = SmallestScale(_style);; block.Scale = std::max(smallest, block.Scale * ShrinkStep)) {
        metrics = Measure(block);
        if (fits()) return {room, block, metrics};
        if (block.Scale <= smallest) break;
    }

    const float lineHeight = metrics.Size.Y / static_cast<float>(metrics.Lines);
    // With a room of 50 and size 20 at scale 1, the air adds 6; at 24 a line, 56 / 24 allows 2
    // lines. At least one is kept, however low the room.
    block.LineLimit = std::clamp(FloorToInt((room.Y + block.Size * block.Scale * AirInSizes) / lineHeight), 1, 1000);
    if (_style.MaxLines > 0) block.LineLimit = std::min(block.LineLimit, _style.MaxLines);
    metrics = Measure(block);
    return {room, block, metrics, metrics.Ellipsized || !fits()};
}

bool Text::IsCut() const {
    return !_text.empty() && FitInto(GetRect().Size()).Cut;
}

Box Text::InkBounds() const {
    return InkWithin(GetRect().LocalBounds());
}

Box Text::InkWithin(const Box& bounds) const {
    const Vec2 size = FitInto(bounds.Size()).Metrics.Size;
    const Vec2 spare = bounds.Size() - size;
    const float left = _style.Alignment == TextAlign::Left ? 0 : _style.Alignment == TextAlign::Right ? 1 : 0.5f;
    const float below = _style.Vertical == Align::Start ? 1 : _style.Vertical == Align::End ? 0 : 0.5f;
    // Y grows upwards, so Start leaves all the spare height below: a text of 40 in a room of 100
    // sits at 60, or at 30 when centred.
    const Vec2 corner = bounds.Min + Vec2{spare.X * left, spare.Y * below};
    return {corner, corner + size};
}

void Text::Paint(Painter& painter) const {
    if (_text.empty()) return;
    const figures::Caption caption{FitInto(painter.Bounds().Size()).Block, GetColor().WithAlpha(1), OutlineWidth,
                                   OutlineColor};
    // InkWithin gets the same bounds as the caption above, so it finds the fitting already made.
    painter.Draw(InkWithin(painter.Bounds()), caption, {}, {}, Alpha());
}

}  // namespace engine
