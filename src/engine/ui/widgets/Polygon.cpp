/*
 * Draws the web of rings and, once DrawPolygon has supplied distances, the chart's outline over
 * it. Both get their points from Corners, which turns shares of the radius into positions; a ring
 * is simply a chart with equal distances.
 */
#include "engine/ui/widgets/Polygon.h"

#include <algorithm>
#include <numbers>

#include "engine/ui/drawing/Painter.h"

namespace engine {
namespace {

constexpr float RingWidth = 2;
constexpr float OutlineWidth = 3;
constexpr float FillOpacity = 0.25f;

std::vector<Vec2> Corners(Vec2 size, const std::vector<float>& distances) {
    const float radius = std::min(size.X, size.Y) / 2;
    std::vector<Vec2> corners;
    for (const float distance : distances) {
        const float turn = static_cast<float>(corners.size()) / static_cast<float>(distances.size());
        const float angle = 2 * std::numbers::pi_v<float> * turn;
        // Y grows downwards here, so angle 0 points to the top. In a 100 by 100 box, four corners
        // at distance 1 start with (50, 0) and (100, 50).
        corners.push_back(size / 2 + Vec2{std::sin(angle), -std::cos(angle)} * (radius * distance));
    }
    return corners;
}

}  // namespace

void Polygon::DrawPolygon(int sides, const std::vector<float>& distances) {
    Sides = std::max(sides, 3);
    _distances = distances;
    // Missing distances become 0, which puts their corners at the centre.
    _distances.resize(Sides);
    for (float& distance : _distances) distance = distance > 0 ? std::min(distance, 1.f) : 0;
}

void Polygon::Paint(Painter& painter) const {
    const Box& bounds = painter.Bounds();
    for (int ring = 1; ring <= Rings; ++ring) {
        const std::vector distances(Sides, static_cast<float>(ring) / static_cast<float>(Rings));
        painter.Draw(bounds, figures::Path{Corners(bounds.Size(), distances), Color::Clear, RingWidth, RingColor});
    }
    if (_distances.empty()) return;
    const Color color = GetColor().WithAlpha(1);
    const figures::Path outline{Corners(bounds.Size(), _distances), color.WithAlpha(FillOpacity), OutlineWidth, color};
    painter.Draw(bounds, outline, {}, {}, Alpha());
}

}  // namespace engine
