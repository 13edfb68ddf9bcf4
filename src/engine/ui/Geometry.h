#pragma once

#include <algorithm>
#include <cmath>
#include <compare>
#include <optional>

namespace engine {

// A point, a size or a scale. Axis 0 is x and axis 1 is y.
struct Vec2 {
    float X = 0;
    float Y = 0;

    float& operator[](int axis) { return axis == 0 ? X : Y; }
    float operator[](int axis) const { return axis == 0 ? X : Y; }
    float Length() const { return std::hypot(X, Y); }

    Vec2 operator-() const { return {-X, -Y}; }
    Vec2 operator+(Vec2 other) const { return {X + other.X, Y + other.Y}; }
    Vec2 operator-(Vec2 other) const { return {X - other.X, Y - other.Y}; }
    Vec2 operator*(float factor) const { return {X * factor, Y * factor}; }
    Vec2 operator/(float divisor) const { return {X / divisor, Y / divisor}; }
    Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    auto operator<=>(const Vec2&) const = default;
};

// The logical screen. World positions have their origin at its centre, with y up.
inline constexpr Vec2 CanvasSize{720, 1280};

// An upright rectangle.
struct Box {
    Vec2 Min;
    Vec2 Max;

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) / 2; }
    bool IsEmpty() const { return !(Max.X > Min.X && Max.Y > Min.Y); }
    bool Contains(Vec2 point) const {
        return point.X >= Min.X && point.X <= Max.X && point.Y >= Min.Y && point.Y <= Max.Y;
    }
    bool Contains(const Box& other) const { return Contains(other.Min) && Contains(other.Max); }
    Box Grown(float margin) const { return {Min - Vec2{margin, margin}, Max + Vec2{margin, margin}}; }
    Box Moved(Vec2 offset) const { return {Min + offset, Max + offset}; }
    Box Intersection(const Box& other) const;
    // An empty box adds nothing.
    Box Union(const Box& other) const;
    bool operator==(const Box&) const = default;
};

// Maps the points of one plane into another.
struct Transform {
    Vec2 XAxis{1, 0};
    Vec2 YAxis{0, 1};
    Vec2 Origin;

    Vec2 Apply(Vec2 point) const { return Origin + XAxis * point.X + YAxis * point.Y; }
    // The upright box around the mapped corners.
    Box Apply(const Box& box) const;
    // Nothing when the plane is squashed flat.
    std::optional<Vec2> Unapply(Vec2 point) const;
    // `inner` first, then this one.
    Transform operator*(const Transform& inner) const;
    bool operator==(const Transform&) const = default;
};

// From world positions to screen units, which run from the top left with y down.
inline constexpr Transform ScreenFromWorld{{1, 0}, {0, -1}, {CanvasSize.X / 2, CanvasSize.Y / 2}};
inline constexpr Box ScreenBox{{0, 0}, CanvasSize};

}  // namespace engine
