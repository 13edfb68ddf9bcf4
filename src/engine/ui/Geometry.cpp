/*
 * Combines boxes, and applies, inverts and chains affine maps, each made of two axes and an
 * origin.
 */
#include "engine/ui/Geometry.h"

namespace engine {

// Boxes that lie apart give a Max below Min, which IsEmpty reports.
Box Box::Intersection(const Box& other) const {
    return {{std::max(Min.X, other.Min.X), std::max(Min.Y, other.Min.Y)},
            {std::min(Max.X, other.Max.X), std::min(Max.Y, other.Max.Y)}};
}

Box Box::Union(const Box& other) const {
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;
    return {{std::min(Min.X, other.Min.X), std::min(Min.Y, other.Min.Y)},
            {std::max(Max.X, other.Max.X), std::max(Max.Y, other.Max.Y)}};
}

Box Transform::Apply(const Box& box) const {
    const Vec2 center = Apply(box.Center());
    const Vec2 half = box.Size() / 2;
    // The absolute values give the furthest reach of the four corners. A 4 by 2 box turned by 90
    // degrees has half (2, 1) and a reach of (1, 2).
    const Vec2 reach{std::abs(XAxis.X * half.X) + std::abs(YAxis.X * half.Y),
                     std::abs(XAxis.Y * half.X) + std::abs(YAxis.Y * half.Y)};
    return {center - reach, center + reach};
}

std::optional<Vec2> Transform::Unapply(Vec2 point) const {
    const float determinant = XAxis.X * YAxis.Y - XAxis.Y * YAxis.X;
    // Written as a negation so that a determinant of NaN is turned away too.
    if (!(std::abs(determinant) > 1e-6f)) return std::nullopt;
    const Vec2 offset = point - Origin;
    return Vec2{offset.X * YAxis.Y - offset.Y * YAxis.X, offset.Y * XAxis.X - offset.X * XAxis.Y} / determinant;
}

Transform Transform::operator*(const Transform& inner) const {
    // The inner axes are directions, so they are mapped without the origin; only the inner origin
    // is mapped as a point.
    return {XAxis * inner.XAxis.X + YAxis * inner.XAxis.Y, XAxis * inner.YAxis.X + YAxis * inner.YAxis.Y,
            Apply(inner.Origin)};
}

}  // namespace engine
