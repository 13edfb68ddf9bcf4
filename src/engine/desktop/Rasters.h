#pragma once

#include <tuple>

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
};

using CaptionKey = std::tuple<figures::Caption, Tone, float>;
using PictureKey = std::tuple<SpriteRef, Color, Vec2, Tone, float>;

// The rasters in use. A reference lasts until the next call.
class Rasters {
public:
    const Raster& Of(const figures::Caption& caption, Vec2 size, Tone tone, float scale);
    const Raster& Of(const figures::Picture& picture, Vec2 size, Tone tone, float scale);

private:
    static constexpr std::size_t Megabyte = 1 << 20;

    Cache<CaptionKey, Raster> _captions{24 * Megabyte};
    Cache<PictureKey, Raster> _pictures{48 * Megabyte};
};

}  // namespace engine
