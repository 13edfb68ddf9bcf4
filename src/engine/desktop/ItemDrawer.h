#pragma once

#include <cairo.h>

#include "engine/ui/drawing/DrawItem.h"

namespace engine {

class Rasters;

// Draws one item on a context that is in pixels, `scale` of them to the unit.
void DrawWithCairo(cairo_t* cairo, const DrawItem& item, float scale, Rasters& rasters);

}  // namespace engine
