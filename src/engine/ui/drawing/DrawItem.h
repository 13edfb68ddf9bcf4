#pragma once

#include <variant>
#include <vector>

#include "engine/ui/Color.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/drawing/Sprite.h"
#include "engine/ui/drawing/TextBlock.h"

namespace engine {

// A change to every colour of something.
struct Tone {
    bool Grey = false;
    float Brightness = 1;

    Color Apply(Color color) const;
    Tone operator*(Tone other) const { return {Grey || other.Grey, Brightness * other.Brightness}; }
    auto operator<=>(const Tone&) const = default;
};

// What can be drawn. Points in these are measured from the top left of the figure's area, y down.
namespace figures {

// A rectangle with round corners; a radius of half its size or more makes a disc or a pill.
struct Shape {
    Color Fill;
    float Radius = 0;
    // Makes the fill a gradient from top to bottom.
    std::optional<Color> FillBottom;
    float BorderWidth = 0;
    Color BorderColor;

    // Of one colour, with square corners and no border: it looks the same wherever it is cut.
    bool IsPlain() const { return !FillBottom && Radius <= 0 && BorderWidth <= 0; }
    auto operator<=>(const Shape&) const = default;
};

struct Picture {
    SpriteRef Source;
    Color Tint;
    bool operator==(const Picture&) const = default;
};

struct Caption {
    TextBlock Block;
    Color Fill;
    float OutlineWidth = 0;
    Color OutlineColor;

    // How far accents, slants and the outline may reach beyond the lines.
    float Overhang() const { return OutlineWidth + Block.Size * Block.Scale / 4; }
    auto operator<=>(const Caption&) const = default;
};

// A closed outline.
struct Path {
    std::vector<Vec2> Points;
    Color Fill;
    float StrokeWidth = 0;
    Color StrokeColor;
    bool operator==(const Path&) const = default;
};

// A shade with a round hole in it.
struct Hole {
    Color Fill;
    Vec2 Center;
    float Radius = 0;
    bool operator==(const Hole&) const = default;
};

// A slanted band of light that crosses a shape as `Progress` goes from 0 to 1.
struct Gleam {
    float Progress = 0;
    float Radius = 0;
    bool operator==(const Gleam&) const = default;
};

}  // namespace figures

using Figure =
    std::variant<figures::Shape, figures::Picture, figures::Caption, figures::Path, figures::Hole, figures::Gleam>;

// Where drawing is allowed, in screen units.
struct ClipArea {
    Box Limits = ScreenBox;
    // The innermost clipping rect that has round corners, if the radius is above 0.
    Box Rounded;
    float Radius = 0;

    bool operator==(const ClipArea&) const = default;
};

// The part of a figure that shows.
struct Portion {
    Box Share{{0, 0}, {1, 1}};  // of its area, from the top left
    float Sweep = 1;            // of a full turn, clockwise from the top

    bool operator==(const Portion&) const = default;
};

// One figure with all that is needed to draw it, so that two frames can be compared item by item.
struct DrawItem {
    Figure What;
    Vec2 Size;
    Transform ScreenFromArea;
    ClipArea Clip;
    Portion Shown;
    Tone Shading;
    float Alpha = 1;
    // Around every pixel that it may touch, in screen units.
    Box Reach;

    // An opaque rectangle over the whole screen.
    bool HidesAllBeneath() const;

    bool operator==(const DrawItem&) const = default;
};

}  // namespace engine
