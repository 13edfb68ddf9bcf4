#include "engine/desktop/Renderer.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Strings.h"
#include "engine/desktop/ImageMemory.h"
#include "engine/desktop/ItemDrawer.h"
#include "engine/desktop/Rasters.h"
#include "engine/desktop/Typesetter.h"
#include "engine/desktop/Workers.h"
#include "engine/ui/Theme.h"
#include "engine/ui/drawing/DisplayList.h"

namespace engine {
namespace {

constexpr int SmallestSide = 90;
constexpr int LargestSide = 8192;

Vec2 ToVec2(PixelSize size) {
    return {static_cast<float>(size.Width), static_cast<float>(size.Height)};
}

Box WholePixelsAround(const Box& box) {
    return {{std::floor(box.Min.X), std::floor(box.Min.Y)}, {std::ceil(box.Max.X), std::ceil(box.Max.Y)}};
}

std::size_t KeptAtBottom(const std::vector<DrawItem>& before, const std::vector<DrawItem>& now) {
    return static_cast<std::size_t>(std::ranges::mismatch(before, now).in1 - before.begin());
}

void ClipTo(cairo_t* cairo, std::span<const Box> areas) {
    for (const Box& pixels : areas)
        cairo_rectangle(cairo, pixels.Min.X, pixels.Min.Y, pixels.Size().X, pixels.Size().Y);
    cairo_clip(cairo);
}

std::uint32_t* RowOf(cairo_surface_t* surface, int y) {
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                            static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface));
}

// The whole pixels of `pixels` that both surfaces have, as left, top, right and bottom.
struct Span {
    int Left, Top, Right, Bottom;

    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
};

Span SpanOf(const Box& pixels, cairo_surface_t* from, cairo_surface_t* to) {
    const int width = std::min(cairo_image_surface_get_width(from), cairo_image_surface_get_width(to));
    const int height = std::min(cairo_image_surface_get_height(from), cairo_image_surface_get_height(to));
    return {std::max(Truncate(pixels.Min.X), 0), std::max(Truncate(pixels.Min.Y), 0),
            std::min(Truncate(pixels.Max.X), width), std::min(Truncate(pixels.Max.Y), height)};
}

// Writes `pixels` of `to` from the same of `from`, both of four bytes a pixel: `write` takes a row of each, and the
// first and the last pixel but one. The rows are shared out among the workers.
template <class Write>
void WriteRows(cairo_surface_t* from, cairo_surface_t* to, const Box& pixels, Write write) {
    const Span span = SpanOf(pixels, from, to);
    if (span.IsEmpty()) return;
    cairo_surface_flush(from);
    cairo_surface_flush(to);
    // Fewer rows than this are done sooner than shared out.
    constexpr int PixelsEach = 64 * 1024;
    const int height = span.Bottom - span.Top;
    const int width = span.Right - span.Left;
    Workers& workers = Workers::ForDrawing();
    const auto parts =
        std::min(static_cast<std::size_t>(std::clamp(width * height / PixelsEach, 1, height)), workers.Count());
    workers.Run(parts, [&](std::size_t part) {
        const auto rowAt = [&](std::size_t at) { return span.Top + static_cast<int>(at * height / parts); };
        for (int y = rowAt(part); y < rowAt(part + 1); ++y) write(RowOf(from, y), RowOf(to, y), span.Left, span.Right);
    });
    cairo_surface_mark_dirty_rectangle(to, span.Left, span.Top, width, height);
}

void Copy(cairo_surface_t* from, cairo_surface_t* to, const Box& pixels) {
    WriteRows(from, to, pixels, [](const std::uint32_t* in, std::uint32_t* out, int left, int right) {
        std::copy(in + left, in + right, out + left);
    });
}

// The colour of a translucent fill of the whole screen, neither clipped nor turned.
std::optional<Color> PlainShade(const DrawItem& item) {
    const auto* shape = std::get_if<figures::Shape>(&item.What);
    if (!shape || !shape->IsPlain() || item.Clip != ClipArea{} || item.Shown != Portion{} ||
        item.ScreenFromArea.XAxis != Vec2{1, 0} || item.ScreenFromArea.YAxis != Vec2{0, 1} ||
        !item.ScreenFromArea.Apply(Box{{}, item.Size}).Contains(ScreenBox)) {
        return std::nullopt;
    }
    // As the item is drawn.
    Color color = item.Shading.Apply(shape->Fill);
    color.A *= item.Alpha;
    return color;
}

// Writes `shade` over `from` into `to`, within `pixels`: the same pixels as copying and then filling with the shade, in
// one pass over the memory rather than two.
void BlendShade(cairo_surface_t* from, cairo_surface_t* to, const Box& pixels, Color shade) {
    // As Cairo hands a colour to pixman: each channel times the opacity, in 16 bits, and then cut to 8.
    const auto eight = [](double share) {
        return static_cast<std::uint32_t>(std::clamp(share, 0., 1.) * 65535. + 0.5) >> 8;
    };
    const double opacity = std::clamp<double>(shade.A, 0, 1);
    const std::uint32_t source =
        eight(shade.R * opacity) << 16 | eight(shade.G * opacity) << 8 | eight(shade.B * opacity);
    const std::uint32_t kept = 255 - eight(opacity);
    // A channel times `kept` / 255, rounded as pixman does; two channels at a time in the outer bytes.
    const auto keep = [kept](std::uint32_t channels) {
        const std::uint32_t product = (channels & 0xFF00FF) * kept + 0x800080;
        return (product + (product >> 8 & 0xFF00FF)) >> 8 & 0xFF00FF;
    };

    WriteRows(from, to, pixels, [&](const std::uint32_t* in, std::uint32_t* out, int left, int right) {
        for (int x = left; x < right; ++x) out[x] = (keep(in[x]) | keep(in[x] >> 8) << 8) + source;
    });
}

void PaintGround(cairo_t* cairo, Color ground = Theme::GetColor("ground")) {
    SetSource(cairo, ground);
    cairo_paint(cairo);
}

// Where the first item covers every pixel, on whole pixels, painting the ground first would only cost time.
bool NeedsGround(std::span<const DrawItem> items) {
    const auto covers = [](const DrawItem& item) {
        return item.HidesAllBeneath() && item.ScreenFromArea.XAxis == Vec2{1, 0} &&
               item.ScreenFromArea.YAxis == Vec2{0, 1};
    };
    return items.empty() || !covers(items.front());
}

// The screen units in which an item may touch these pixels.
Box ReachingInto(const Box& pixels, float scale) {
    return Box{pixels.Min / scale, pixels.Max / scale}.Grown(1 / scale);
}

enum class Start { FromGround, OverWhatIsThere };

// Draws the items that reach into any of `areas`, in pixels, within them. The rasters that are missing are made first;
// then bands of rows are drawn at once on the workers, each on a surface of its own over the same pixels.
cairo_status_t DrawTouching(cairo_surface_t* surface, std::span<const DrawItem> items, std::span<const Box> areas,
                            float scale, Rasters& rasters, Start start) {
    const auto touching = [&](const DrawItem& item, std::span<const Box> reached) {
        return std::ranges::any_of(reached, [&](const Box& area) { return !item.Reach.Intersection(area).IsEmpty(); });
    };
    std::vector<Box> affected;
    for (const Box& pixels : areas) affected.push_back(ReachingInto(pixels, scale));
    std::vector<const DrawItem*> drawn;
    for (const DrawItem& item : items) {
        if (touching(item, affected)) drawn.push_back(&item);
    }
    rasters.DrawAll(drawn, scale);
    std::vector<std::optional<Raster>> sources;
    sources.reserve(drawn.size());
    for (const DrawItem* item : drawn) sources.push_back(RasterFor(*item, scale, rasters));

    // Rows enough for the workers to share a large change well, and few enough that a small one is drawn at once.
    constexpr float PixelsInBand = 48 * 1024;
    Box whole;
    float pixelCount = 0;
    for (const Box& pixels : areas) {
        whole = whole.Union(pixels);
        pixelCount += pixels.Size().X * pixels.Size().Y;
    }
    Workers& workers = Workers::ForDrawing();
    const int top = std::max(Truncate(whole.Min.Y), 0);
    const int height = std::min(Truncate(whole.Max.Y), cairo_image_surface_get_height(surface)) - top;
    if (height <= 0) return CAIRO_STATUS_SUCCESS;
    const auto bands = std::min(static_cast<std::size_t>(std::max(pixelCount / PixelsInBand, 1.f)),
                                std::min(4 * workers.Count(), static_cast<std::size_t>(height)));
    std::vector<cairo_status_t> status(bands, CAIRO_STATUS_SUCCESS);

    // Looked up here, as the theme is not to be read on the workers.
    const std::optional<Color> ground =
        start == Start::FromGround && NeedsGround(items) ? std::optional(Theme::GetColor("ground")) : std::nullopt;
    cairo_surface_flush(surface);
    workers.Run(bands, [&](std::size_t band) {
        const auto rowAt = [&](std::size_t at) { return top + static_cast<int>(at * height / bands); };
        const int first = rowAt(band);
        const int end = rowAt(band + 1);
        std::vector<Box> parts;
        std::vector<Box> reached;
        for (const Box& pixels : areas) {
            const Box part = pixels.Intersection(
                {{pixels.Min.X, static_cast<float>(first)}, {pixels.Max.X, static_cast<float>(end)}});
            if (part.IsEmpty()) continue;
            parts.push_back(part);
            reached.push_back(ReachingInto(part, scale));
        }
        if (parts.empty()) return;
        const CairoSurface rows = RowsOf(surface, first, end);
        const CairoContext cairo(cairo_create(rows.get()));
        ClipTo(cairo.get(), parts);
        if (ground) PaintGround(cairo.get(), *ground);
        for (std::size_t at = 0; at < drawn.size(); ++at) {
            if (touching(*drawn[at], reached)) {
                DrawWithCairo(cairo.get(), *drawn[at], scale, sources[at] ? &*sources[at] : nullptr,
                              bands > 1 ? Drawing::AlongsideOthers : Drawing::Alone);
            }
        }
        status[band] = cairo_status(cairo.get());
    });
    const int width = cairo_image_surface_get_width(surface);
    cairo_surface_mark_dirty_rectangle(surface, 0, top, width, height);
    const auto failed = std::ranges::find_if(status, [](cairo_status_t each) { return each != CAIRO_STATUS_SUCCESS; });
    return failed == status.end() ? CAIRO_STATUS_SUCCESS : *failed;
}

// Within `pixels`.
cairo_status_t DrawItems(cairo_surface_t* surface, std::span<const DrawItem> items, const Box& pixels, float scale,
                         Rasters& rasters, Start start = Start::FromGround) {
    return DrawTouching(surface, items, std::span(&pixels, 1), scale, rasters, start);
}

}  // namespace

std::optional<PixelSize> PixelSize::Parse(std::string_view text) {
    const auto sides = Strings::Split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    const PixelSize size{Strings::ParseInt(sides[0]).value_or(0), Strings::ParseInt(sides[1]).value_or(0)};
    const auto [shorter, longer] = std::minmax(size.Width, size.Height);
    return shorter >= SmallestSide && longer <= LargestSide ? std::optional(size) : std::nullopt;
}

Letterbox::Letterbox(PixelSize window) {
    const Vec2 size = ToVec2(window);
    Scale = std::min(size.X / CanvasSize.X, size.Y / CanvasSize.Y);
    const Vec2 spare = (size - CanvasSize * Scale) / 2;
    Corner = {std::floor(std::max(spare.X, 0.f)), std::floor(std::max(spare.Y, 0.f))};
}

// The bottom items of the list, drawn without those above them: while a panel moves or fades over a screen that
// stays, the screen is copied from here rather than drawn again.
struct Backdrop {
    CairoSurface Pixels;
    std::size_t Depth = 0;
    // Where it is up to date, in pixels. It is drawn where a frame first needs it.
    Box Ready;
};

struct Renderer::State {
    PixelSize Size;
    CairoSurface Picture;
    // The part of the picture inside the bars.
    CairoSurface Canvas;
    std::optional<std::vector<DrawItem>> Drawn;
    Backdrop Beneath;
    Rasters Cached;
    // The list of screens to prepare when their pictures were last all drawn.
    int DrawnAhead = -1;
    // The screens to prepare as of the last frame with nothing to draw.
    int SeenAhead = -1;

    void MoveBackdrop(const std::vector<DrawItem>& items, std::size_t kept, float scale);
    // Of the backdrop, since it is drawn apart from the frame.
    cairo_status_t Status = CAIRO_STATUS_SUCCESS;

    Box DrawBackdrop(const std::vector<DrawItem>& items, const Box& pixels, float scale);
};

// The backdrop follows the items that stayed at once: where nothing above them touched the last frame, it is copied
// from there, so that even the first frame of a panel that comes over a screen saves drawing the screen again.
void Renderer::State::MoveBackdrop(const std::vector<DrawItem>& items, std::size_t kept, float scale) {
    // A few items are drawn as quickly as they are copied.
    constexpr std::size_t FewestKept = 4;
    if (kept < FewestKept) kept = 0;
    if (Beneath.Depth == kept) return;
    if (Beneath.Depth > 0 && kept > Beneath.Depth && !Beneath.Ready.IsEmpty() && !Status) {
        // The items that stayed on top of it join it, which is cheaper than drawing it again under a shade that
        // covers the screen.
        const auto joining = std::span(items).subspan(Beneath.Depth, kept - Beneath.Depth);
        Status = DrawItems(Beneath.Pixels.get(), joining, Beneath.Ready, scale, Cached, Start::OverWhatIsThere);
    } else {
        Beneath.Ready = {};
    }
    Beneath.Depth = kept;
}

// Brings the backdrop up to date within `pixels`. Where none of the items above it touched the last frame, that frame
// is the backdrop already, and is copied. Returns the part of `pixels` in which the picture may differ from it.
Box Renderer::State::DrawBackdrop(const std::vector<DrawItem>& items, const Box& pixels, float scale) {
    Box above;
    for (const DrawItem& item : std::span(*Drawn).subspan(Beneath.Depth)) above = above.Union(item.Reach);
    above = WholePixelsAround({above.Min * scale, above.Max * scale}).Grown(2);

    const Box old = Beneath.Ready;
    const Box ready = old.Union(pixels);
    Beneath.Ready = ready;
    Box differs = old;
    const auto fill = [&](const Box& part) {
        if (part.IsEmpty() || Status) return;
        // Outside the items above, the last frame shows the backdrop.
        const Box covered = part.Intersection(above);
        if (covered != part) Copy(Canvas.get(), Beneath.Pixels.get(), part);
        if (covered.IsEmpty()) return;
        Status = DrawItems(Beneath.Pixels.get(), std::span(items.begin(), Beneath.Depth), covered, scale, Cached);
        differs = differs.Union(covered);
    };
    if (old.IsEmpty()) {
        fill(ready);
    } else {
        // The frame around the old box.
        fill({ready.Min, {ready.Max.X, old.Min.Y}});
        fill({{ready.Min.X, old.Max.Y}, ready.Max});
        fill({{ready.Min.X, old.Min.Y}, {old.Min.X, old.Max.Y}});
        fill({{old.Max.X, old.Min.Y}, {ready.Max.X, old.Max.Y}});
    }
    return differs.Intersection(pixels);
}

Renderer::Renderer(PixelSize size) : _state(std::make_unique<State>()) {
    Typesetter::Install();
    Resize(size);
}

Renderer::~Renderer() = default;

PixelSize Renderer::Size() const {
    return _state->Size;
}

void Renderer::Resize(PixelSize size) {
    size = {std::max(size.Width, 1), std::max(size.Height, 1)};
    CairoSurface picture = CreateImage(CAIRO_FORMAT_RGB24, size.Width, size.Height);
    if (cairo_surface_status(picture.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("There is no room for a picture of {}x{}", size.Width, size.Height));
    }
    const Letterbox box(size);
    const int stride = cairo_image_surface_get_stride(picture.get());
    // Touched at once, as the first touch of so much memory takes a while, which would fall in the first frame. New
    // memory is black already, as the bars are.
    std::memset(cairo_image_surface_get_data(picture.get()), 0, static_cast<std::size_t>(stride) * size.Height);
    auto* corner =
        cairo_image_surface_get_data(picture.get()) + Truncate(box.Corner.Y) * stride + Truncate(box.Corner.X) * 4;
    _state->Canvas.reset(cairo_image_surface_create_for_data(corner, CAIRO_FORMAT_RGB24,
                                                             RoundToInt(CanvasSize.X * box.Scale),
                                                             RoundToInt(CanvasSize.Y * box.Scale), stride));
    _state->Picture = std::move(picture);
    _state->Size = size;
    _state->Drawn.reset();
    _state->DrawnAhead = -1;
    _state->SeenAhead = -1;
    // Made at once, for the same reason.
    cairo_surface_t* canvas = _state->Canvas.get();
    _state->Beneath = {
        CreateImage(CAIRO_FORMAT_RGB24, cairo_image_surface_get_width(canvas), cairo_image_surface_get_height(canvas))};
    PaintGround(CairoContext(cairo_create(_state->Beneath.Pixels.get())).get());
}

Box Renderer::Draw(std::chrono::steady_clock::time_point frameBegan) {
    const auto list = DisplayList::Capture();
    const auto& items = list.Items();
    const Letterbox box(_state->Size);
    const bool first = !_state->Drawn;
    std::vector<Box> pixels;
    for (const Box& changed : first ? std::vector{ScreenBox} : list.ChangedSince(*_state->Drawn)) {
        const Box shown = changed.Intersection(ScreenBox);
        if (!shown.IsEmpty()) pixels.push_back(WholePixelsAround({shown.Min * box.Scale, shown.Max * box.Scale}));
    }
    if (pixels.empty()) {
        // A frame with nothing to draw has what is about to fade in prepared, and the screens that may soon show; and
        // spends a slice of its spare time waiting for them, or else making the letters of the texts in use. A frame
        // whose updates took long, such as one that made a screen ahead, spends only a sliver on the screens and the
        // letters, and leaves the rest to the next; what is about to fade in has the whole slice in any case.
        using namespace std::chrono_literals;
        const auto now = std::chrono::steady_clock::now();
        const auto until = list.Faded().empty() ? std::clamp(frameBegan + 3ms, now + 500us, now + 2ms) : now + 2ms;
        const int listed = DisplayList::AheadVersion();
        // They change as a screen is made, shown or hidden, which is work enough for one frame: unless something is
        // about to fade in, this frame leaves them to the next one with nothing to draw, and what is being drawn
        // ahead goes on meanwhile.
        const bool settled = std::exchange(_state->SeenAhead, listed) == listed;
        if (!settled && _state->DrawnAhead != listed && list.Faded().empty()) return {};
        const bool captures = _state->DrawnAhead != listed;
        std::vector<DrawItem> wanted(list.Faded().begin(), list.Faded().end());
        if (captures) std::ranges::move(DisplayList::CaptureAhead(), std::back_inserter(wanted));
        if (!_state->Cached.DrawAhead(wanted, box.Scale, until, list.Faded().size())) return {};
        if (captures) _state->DrawnAhead = listed;
        Typesetter::WarmUp(until);
        return {};
    }

    _state->MoveBackdrop(items, first ? 0 : KeptAtBottom(*_state->Drawn, items), box.Scale);
    std::size_t depth = _state->Beneath.Depth;
    // Most windows come over a shade, which changes as it fades in.
    const auto shade = depth > 0 && depth < items.size() ? PlainShade(items[depth]) : std::nullopt;
    for (const Box& area : depth > 0 ? pixels : std::vector<Box>{}) {
        const Box differs = _state->DrawBackdrop(items, area, box.Scale);
        if (shade) {
            BlendShade(_state->Beneath.Pixels.get(), _state->Canvas.get(), area, *shade);
        } else {
            Copy(_state->Beneath.Pixels.get(), _state->Canvas.get(), differs);
        }
    }
    if (shade) ++depth;
    const auto painted = DrawTouching(_state->Canvas.get(), std::span(items).subspan(depth), pixels, box.Scale,
                                      _state->Cached, depth == 0 ? Start::FromGround : Start::OverWhatIsThere);
    const auto status = std::exchange(_state->Status, CAIRO_STATUS_SUCCESS);
    if (const auto error = status ? status : painted; error != CAIRO_STATUS_SUCCESS) {
        // Cairo never draws on a surface again after an error, so the next frame gets a new one.
        Log::Failure(fmt::format("A frame could not be drawn: {}", cairo_status_to_string(error)));
        Resize(_state->Size);
        return {};
    }
    cairo_surface_flush(_state->Canvas.get());
    _state->Drawn = items;

    const Box whole{{}, ToVec2(_state->Size)};
    Box drawn;
    for (const Box& area : pixels) drawn = drawn.Union(area);
    return first ? whole : drawn.Moved(box.Corner).Intersection(whole);
}

const std::uint32_t* Renderer::Pixels() const {
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(_state->Picture.get()));
}

void Renderer::SavePng(const std::filesystem::path& file) const {
    cairo_surface_mark_dirty(_state->Picture.get());
    const auto status = cairo_surface_write_to_png(_state->Picture.get(), file.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), cairo_status_to_string(status)));
    }
}

}  // namespace engine
