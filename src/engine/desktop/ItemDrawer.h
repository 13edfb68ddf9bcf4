#pragma once

#include <optional>

#include <cairo.h>

#include "engine/desktop/Rasters.h"
#include "engine/ui/drawing/DrawItem.h"

namespace engine {

// The raster that an item is drawn from, if it has one: made now when it is not kept yet, and held for as long as the
// answer lives. Call it while no workers draw.
std::optional<Raster> RasterFor(const DrawItem& item, float scale, Rasters& rasters);

// Whether other threads draw from the same rasters meanwhile.
enum class Drawing { Alone, AlongsideOthers };

// Draws one item on a context that is in pixels, `scale` of them to the unit, from the raster that `RasterFor` gave.
// Needs nothing else that is shared, so items may be drawn on several threads at once, each on a surface of its own.
void DrawWithCairo(cairo_t* cairo, const DrawItem& item, float scale, const Raster* raster,
                   Drawing drawing = Drawing::Alone);

}  // namespace engine
