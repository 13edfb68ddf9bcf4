#pragma once

#include <cairo.h>

#include "engine/desktop/CairoHandles.h"

namespace engine {

// A cleared image of that size. A large one lies in huge pages: the first touch of so much new memory otherwise takes
// longer than drawing on it, and more so when several threads draw on it at once.
CairoSurface CreateImage(cairo_format_t format, int width, int height);

}  // namespace engine
