#pragma once

#include <cairo.h>

namespace engine {

// Paints `pixels`, an image of premultiplied ARGB32, over what the context's target holds, filtered bilinearly, with
// `alpha` and within the context's clip: what a surface pattern with the matrix `pattern` (from user space to the
// image's pixels) would paint through Cairo, within a level or two per channel. Cairo takes a slow and general way for
// a turned picture, whereas this walks only the rows and the spans of them that the picture covers, and of those only
// the part within `reach` of its middle when that is above zero. It draws on an image of four bytes a pixel, clipped to
// whole rectangles, with Cairo's usual operator and no group. Returns false, having drawn nothing, where any of that
// does not hold, for Cairo to paint instead.
bool PaintPicture(cairo_t* cairo, cairo_surface_t* pixels, const cairo_matrix_t& pattern, double alpha,
                  float reach = 0);

}  // namespace engine
