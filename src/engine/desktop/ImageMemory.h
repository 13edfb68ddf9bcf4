#pragma once

#include <cairo.h>

#include "engine/desktop/CairoHandles.h"

namespace engine {

// A cleared image of that size. A large one lies in huge pages: the first touch of so much new memory otherwise takes
// longer than drawing on it, and more so when several threads draw on it at once.
CairoSurface CreateImage(cairo_format_t format, int width, int height);

// A surface of its own over rows `top` to `bottom` of `image`, drawn on in the whole image's coordinates: so that
// several threads may draw on one image, each on its own rows, or read the same pixels, each through its own surface.
CairoSurface RowsOf(cairo_surface_t* image, int top, int bottom);

}  // namespace engine
