#pragma once

#include <optional>

#include "engine/ui/Geometry.h"

namespace engine {

// How long a rect is along one axis.
struct Length {
    enum class Mode {
        Auto,      // as its content, unless the parent stretches it
        Fit,       // as its content
        Fixed,     // `Value` units
        Grow,      // `Value` shares of the room that the others leave
        Fraction,  // `Value` times the room in the parent
    };

    Mode Kind = Mode::Auto;
    float Value = 0;

    static Length Fit() { return {Mode::Fit}; }
    static Length Fixed(float units) { return {Mode::Fixed, units}; }
    static Length Grow(float shares = 1) { return {Mode::Grow, shares}; }
    bool operator==(const Length&) const = default;
};

struct Insets {
    Vec2 Before;  // left and top
    Vec2 After;   // right and bottom

    float Total(int axis) const { return Before[axis] + After[axis]; }
};

// Start is the left or the top. Between spreads the children along a row or a column.
enum class Align { Start, Center, End, Stretch, Between };

// What a rect asks of its parent.
struct Placement {
    static constexpr float Unlimited = 1e9f;

    Length Width;
    Length Height;
    Vec2 MinSize;
    Vec2 MaxSize{Unlimited, Unlimited};
    Insets Margin;
    // Takes the rect out of the parent's flow and lays it over the parent: (0, 0) in the bottom left corner, (1, 1) in
    // the top right.
    std::optional<Vec2> Anchor;
    // Overrides the parent's alignment.
    std::optional<Align> Self;
    // Holds its place in the flow while inactive.
    bool KeepsRoom = false;

    const Length& Along(int axis) const { return axis == 0 ? Width : Height; }
};

enum class Flow { Stack, Row, Column, Grid };

// How a rect lays out its children.
struct Arrangement {
    Flow Kind = Flow::Stack;
    Insets Padding;
    Vec2 Gap;
    Align Across = Align::Stretch;
    Align Justify = Align::Start;
    int Columns = 1;
    // The children may be longer than the row or column.
    bool Scrolls = false;
};

// The least that something can do with along one axis, and what it would like.
struct Extent {
    float Least = 0;
    float Preferred = 0;
};

}  // namespace engine
