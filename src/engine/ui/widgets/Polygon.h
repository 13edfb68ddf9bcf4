#pragma once

#include <vector>

#include "engine/ui/widgets/Graphic.h"

namespace engine {

// A radar chart: a closed outline over a web of rings. The first corner is at the top and the rest follow clockwise.
class Polygon : public Graphic {
public:
    // Each distance is a share of the radius; those beyond `sides`, such as a repeated first one, are ignored.
    void DrawPolygon(int sides, const std::vector<float>& distances);

    void Paint(Painter& painter) const override;

    int Sides = 6;
    int Rings = 3;
    Color RingColor;

private:
    std::vector<float> _distances;
};

}  // namespace engine
