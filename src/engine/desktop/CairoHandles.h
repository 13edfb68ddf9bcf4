/*
 * Gives Cairo and GObject objects owning pointers, each of which gives up one reference at its
 * end. Wrap only a reference you own; for a borrowed object, take one first.
 */
#pragma once

#include <memory>

#include <cairo.h>
#include <glib-object.h>

#include "engine/ui/Color.h"

namespace engine {

// Releases a C library's object with that library's function.
template <auto Release>
struct ReleaseWith {
    template <class T>
    void operator()(T* object) const {
        Release(object);
    }
};

using CairoContext = std::unique_ptr<cairo_t, ReleaseWith<cairo_destroy>>;
using CairoSurface = std::unique_ptr<cairo_surface_t, ReleaseWith<cairo_surface_destroy>>;
using CairoPattern = std::unique_ptr<cairo_pattern_t, ReleaseWith<cairo_pattern_destroy>>;
template <class T>
using GObjectPtr = std::unique_ptr<T, ReleaseWith<g_object_unref>>;

// `alpha` multiplies the colour's own: 0.5 of 0.5 gives 0.25.
inline void SetSource(cairo_t* cairo, Color color, float alpha = 1) {
    cairo_set_source_rgba(cairo, color.R, color.G, color.B, color.A * alpha);
}

}  // namespace engine
