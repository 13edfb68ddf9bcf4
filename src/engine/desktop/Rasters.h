#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <span>
#include <tuple>

#include <librsvg/rsvg.h>

#include "engine/desktop/Cache.h"
#include "engine/desktop/CairoHandles.h"
#include "engine/ui/drawing/DrawItem.h"

namespace engine {

// A text or a sprite, drawn once at the window's scale.
struct Raster {
    CairoSurface Pixels;
    // Where the figure's top left corner is, in pixels.
    int Margin = 0;
    // Holds only how much of each pixel is covered, to be painted in the figure's colour.
    bool IsMask = false;
    // Of a picture: no pixel further from its middle than this shows, in pixels. A turned picture is drawn within it.
    float Reach = 0;
};

using CaptionKey = std::tuple<figures::Caption, Tone, float>;
using PictureKey = std::tuple<SpriteRef, Color, Vec2, Tone, float>;
using ShapeKey = std::tuple<figures::Shape, Vec2, Tone, float>;

// The rasters in use. A reference lasts until the next call.
class Rasters {
public:
    const Raster& Of(const figures::Caption& caption, Vec2 size, Tone tone, float scale);
    const Raster& Of(const figures::Picture& picture, Vec2 size, Tone tone, float scale);
    // A shape whose fill takes long to work out, such as a large gradient, at its size in pixels. `draw` draws it at
    // the origin when it is not kept yet.
    const Raster& Of(const figures::Shape& shape, Vec2 pixels, Tone tone, float scale,
                     const std::function<void(cairo_t*)>& draw);

    using Clock = std::chrono::steady_clock;
    using TimePoint = Clock::time_point;
    // Draws the pictures that these items will need, a band of rows at a time, at least one band and none begun after
    // `until`. What is begun goes on at the next call, or when the picture is asked for. Returns whether all are drawn.
    bool DrawAhead(std::span<const DrawItem> items, float scale, TimePoint until);

    // Draws the texts and pictures of these items that are not kept yet, all at once on the workers and this thread: a
    // picture in the bands that any other drawing of it takes, and one with letters on this thread.
    void DrawAll(std::span<const DrawItem* const> items, float scale);

private:
    static constexpr std::size_t Megabyte = 1 << 20;
    struct Pending {
        PictureKey Key;
        Raster Made;
        // An SVG is read once for all the bands drawn one after the other.
        GObjectPtr<RsvgHandle> Svg;
        // Rows drawn so far.
        int Drawn = 0;
        bool Failed = false;
    };

    static Pending Begin(const PictureKey& key);
    // Returns whether the picture is finished.
    static bool DrawBands(Pending& pending, TimePoint until);
    // Once every band is drawn: the first logs a failure, on the drawing thread, and the second may run on any.
    static void Report(const Pending& pending);
    static void Finish(Pending& pending);

    std::optional<Pending> _pending;

    Cache<CaptionKey, Raster> _captions{24 * Megabyte};
    Cache<PictureKey, Raster> _pictures{48 * Megabyte};
    Cache<ShapeKey, Raster> _shapes{16 * Megabyte};
};

}  // namespace engine
