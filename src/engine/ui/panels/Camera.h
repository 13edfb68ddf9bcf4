#pragma once

#include "engine/ui/Geometry.h"

namespace engine {

// Relates world positions to screen units.
struct Camera {
    Transform View = ScreenFromWorld;

    // The one that draws everything.
    static const Camera& Main() {
        static const Camera main;
        return main;
    }

    Vec2 WorldToScreen(Vec2 point) const { return View.Apply(point); }
    Vec2 ScreenToWorld(Vec2 point) const { return View.Unapply(point).value_or(Vec2{}); }
};

}  // namespace engine
