#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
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
    Rasters() = default;
    Rasters(const Rasters&) = delete;
    Rasters& operator=(const Rasters&) = delete;
    ~Rasters();

    const Raster& Of(const figures::Caption& caption, Vec2 size, Tone tone, float scale);
    const Raster& Of(const figures::Picture& picture, Vec2 size, Tone tone, float scale);
    // A shape whose fill takes long to work out, such as a large gradient, at its size in pixels. `draw` draws it at
    // the origin when it is not kept yet.
    const Raster& Of(const figures::Shape& shape, Vec2 pixels, Tone tone, float scale,
                     const std::function<void(cairo_t*)>& draw);

    using TimePoint = std::chrono::steady_clock::time_point;
    // Draws the pictures that these items will need, one after the other, each on a few threads of their own, so that
    // the frames go on meanwhile, and waits for them until `until` at the most; one no longer among them is given up. A
    // picture asked for while it is being drawn is taken over after the band it is at. A picture with letters is left
    // to be drawn when it is needed, as its letters need the fonts. Once the pictures are done, their texts are drawn
    // on this thread while there is time. Returns whether all but the pictures with letters are drawn. The first `soon`
    // items are about to show, such as what is about to fade in: their pictures come first, behind the frames on as
    // many threads as draw them, and one begun for later takes on that many once it is wanted sooner.
    bool DrawAhead(std::span<const DrawItem> items, float scale, TimePoint until, std::size_t soon = 0);

    // Draws the texts and pictures of these items that are not kept yet, all at once on the workers and this thread: a
    // picture in the bands that any other drawing of it takes, and one with letters on this thread.
    void DrawAll(std::span<const DrawItem* const> items, float scale);

private:
    static constexpr std::size_t Megabyte = 1 << 20;
    struct Pending {
        PictureKey Key;
        Raster Made;
        // Rows drawn so far.
        int Drawn = 0;
        bool Failed = false;
        bool Finished = false;
    };

    // One after the other, until `until`. Returns whether all are drawn.
    bool DrawCaptionsAhead(std::span<const DrawItem> items, float scale, TimePoint until);

    static Pending Begin(const PictureKey& key);
    static bool IsDrawn(const Pending& pending);
    // Draws the bands left, on this thread and, behind the frames, as many more as make `threads` (one when there is
    // none), which may grow meanwhile; unless `stop` is set: then each thread stops after the band it is at. They are
    // the bands that any other drawing of the picture takes.
    static void DrawRest(Pending& pending, const std::atomic<bool>* stop = nullptr,
                         const std::atomic<int>* threads = nullptr);
    // Once every band is drawn: the first logs a failure, on the drawing thread, and the second may run on any.
    static void Report(const Pending& pending);
    static void Finish(Pending& pending);

    // Draws the rest of the picture behind the frames on `threads` threads, beginning it there when nothing of it is
    // made yet.
    void StartAhead(Pending pending, int threads);
    // Has the picture being drawn ahead stop after the band it is at, and gives it as it is then.
    Pending TakeAhead();

    // The picture being drawn ahead.
    struct Ahead {
        PictureKey Key;
        std::unique_ptr<std::atomic<int>> Threads;
        std::unique_ptr<std::atomic<bool>> Stop;
        std::future<Pending> Drawn;
    };
    std::optional<Ahead> _ahead;

    Cache<CaptionKey, Raster> _captions{24 * Megabyte};
    Cache<PictureKey, Raster> _pictures{48 * Megabyte};
    Cache<ShapeKey, Raster> _shapes{16 * Megabyte};
};

}  // namespace engine
