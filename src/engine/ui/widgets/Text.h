#pragma once

#include <optional>
#include <string>

#include "engine/ui/drawing/TextBlock.h"
#include "engine/ui/widgets/Graphic.h"

namespace engine {

// UTF-8 text with rich tags. It wraps to its rect; when that is not enough it shrinks, and at last ends in an ellipsis.
class Text : public Graphic {
public:
    static constexpr KindMark<Text> OwnKind{ComponentKind::Text};
    Text() { MarkKind(OwnKind.Bit); }

    struct Style {
        Font Face;
        float Size = 24;
        float LineSpacing = 1;
        TextAlign Alignment = TextAlign::Left;
        Align Vertical = Align::Center;
        int MaxLines = 0;  // 0 for any number
        bool Rich = true;
        bool Shrinks = true;
        // Keeps its natural width whatever the rect: a marquee, the line in an input field.
        bool Overflows = false;
    };

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    // In plain decimal.
    void SetNumber(std::int64_t number) { SetText(std::to_string(number)); }

    const Style& GetStyle() const { return _style; }
    // For a change to be made at once.
    Style& EditStyle();
    float FontSize() const { return _style.Size; }
    void SetFontSize(float size) { EditStyle().Size = size; }
    void SetAlignment(TextAlign alignment) { EditStyle().Alignment = alignment; }

    // Without wrapping.
    float PreferredWidth() const;
    // At the rect's width.
    float PreferredHeight() const;
    // Whether some of it does not fit the rect even at the smallest size.
    bool IsCut() const;
    // Where the letters are, in the space of the rect.
    Box InkBounds() const;

    void Paint(Painter& painter) const override;
    Extent MeasureWidth() const override;
    Extent MeasureHeight(float width) const override;

    float OutlineWidth = 0;
    Color OutlineColor = Color::Black;

private:
    struct Fitting {
        Vec2 Room;
        TextBlock Block;
        TextMetrics Metrics;
        bool Cut = false;
    };

    TextBlock NaturalBlock() const;
    const Fitting& FitInto(Vec2 room) const;
    Fitting ComputeFitting(Vec2 room) const;
    Box InkWithin(const Box& bounds) const;
    void Invalidate();

    std::string _text;
    Style _style;
    mutable std::optional<Fitting> _fitting;
};

}  // namespace engine
