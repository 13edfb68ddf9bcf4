#include "engine/desktop/Renderer.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Strings.h"
#include "engine/desktop/ItemDrawer.h"
#include "engine/desktop/Rasters.h"
#include "engine/desktop/Typesetter.h"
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

void ClipTo(cairo_t* cairo, const Box& pixels) {
    ClipTo(cairo, std::span(&pixels, 1));
}

void Copy(cairo_surface_t* from, cairo_surface_t* to, const Box& pixels) {
    if (pixels.IsEmpty()) return;
    const CairoContext cairo(cairo_create(to));
    ClipTo(cairo.get(), pixels);
    cairo_set_source_surface(cairo.get(), from, 0, 0);
    cairo_set_operator(cairo.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(cairo.get());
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

    cairo_surface_flush(from);
    cairo_surface_flush(to);
    const int right = std::min(Truncate(pixels.Max.X), cairo_image_surface_get_width(to));
    const int bottom = std::min(Truncate(pixels.Max.Y), cairo_image_surface_get_height(to));
    const int left = std::max(Truncate(pixels.Min.X), 0);
    const int top = std::max(Truncate(pixels.Min.Y), 0);
    if (right <= left || bottom <= top) return;
    const auto row = [](cairo_surface_t* surface, int y) {
        return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                                static_cast<std::ptrdiff_t>(y) *
                                                    cairo_image_surface_get_stride(surface));
    };
    for (int y = top; y < bottom; ++y) {
        const std::uint32_t* in = row(from, y);
        std::uint32_t* out = row(to, y);
        for (int x = left; x < right; ++x) out[x] = (keep(in[x]) | keep(in[x] >> 8) << 8) + source;
    }
    cairo_surface_mark_dirty_rectangle(to, left, top, right - left, bottom - top);
}

void PaintGround(cairo_t* cairo) {
    SetSource(cairo, Theme::GetColor("ground"));
    cairo_paint(cairo);
}

// Where the first item covers every pixel, on whole pixels, painting the ground first would only cost time.
void PaintGround(cairo_t* cairo, std::span<const DrawItem> items) {
    const auto covers = [](const DrawItem& item) {
        return item.HidesAllBeneath() && item.ScreenFromArea.XAxis == Vec2{1, 0} &&
               item.ScreenFromArea.YAxis == Vec2{0, 1};
    };
    if (items.empty() || !covers(items.front())) PaintGround(cairo);
}

// The screen units in which an item may touch these pixels.
Box ReachingInto(const Box& pixels, float scale) {
    return Box{pixels.Min / scale, pixels.Max / scale}.Grown(1 / scale);
}

// Draws the items that reach into any of `areas`, in pixels, on a context clipped to them.
void DrawTouching(cairo_t* cairo, std::span<const DrawItem> items, std::span<const Box> areas, float scale,
                  Rasters& rasters) {
    std::vector<Box> affected;
    for (const Box& pixels : areas) affected.push_back(ReachingInto(pixels, scale));
    for (const DrawItem& item : items) {
        const auto touches = [&](const Box& area) { return !item.Reach.Intersection(area).IsEmpty(); };
        if (std::ranges::any_of(affected, touches)) DrawWithCairo(cairo, item, scale, rasters);
    }
}

enum class Start { FromGround, OverWhatIsThere };

// Within `pixels`.
cairo_status_t DrawItems(cairo_surface_t* surface, std::span<const DrawItem> items, const Box& pixels, float scale,
                         Rasters& rasters, Start start = Start::FromGround) {
    const CairoContext cairo(cairo_create(surface));
    ClipTo(cairo.get(), pixels);
    if (start == Start::FromGround) PaintGround(cairo.get(), items);
    DrawTouching(cairo.get(), items, std::span(&pixels, 1), scale, rasters);
    return cairo_status(cairo.get());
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
    CairoSurface picture(cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.Width, size.Height));
    if (cairo_surface_status(picture.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("There is no room for a picture of {}x{}", size.Width, size.Height));
    }
    const Letterbox box(size);
    const int stride = cairo_image_surface_get_stride(picture.get());
    auto* corner =
        cairo_image_surface_get_data(picture.get()) + Truncate(box.Corner.Y) * stride + Truncate(box.Corner.X) * 4;
    _state->Canvas.reset(cairo_image_surface_create_for_data(corner, CAIRO_FORMAT_RGB24,
                                                             RoundToInt(CanvasSize.X * box.Scale),
                                                             RoundToInt(CanvasSize.Y * box.Scale), stride));
    _state->Picture = std::move(picture);
    _state->Size = size;
    _state->Drawn.reset();
    // Made at once, since the first touch of so much memory takes a while.
    cairo_surface_t* canvas = _state->Canvas.get();
    _state->Beneath = {CairoSurface(cairo_surface_create_similar_image(
        canvas, CAIRO_FORMAT_RGB24, cairo_image_surface_get_width(canvas), cairo_image_surface_get_height(canvas)))};
    PaintGround(CairoContext(cairo_create(_state->Beneath.Pixels.get())).get());
}

Box Renderer::Draw() {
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
        // A frame with nothing to draw prepares what is about to fade in.
        constexpr auto Slice = std::chrono::milliseconds(2);
        _state->Cached.DrawAhead(list.Faded(), box.Scale, Rasters::Clock::now() + Slice);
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
    const CairoContext cairo(cairo_create(_state->Canvas.get()));
    ClipTo(cairo.get(), pixels);
    if (depth == 0) PaintGround(cairo.get(), items);
    DrawTouching(cairo.get(), std::span(items).subspan(depth), pixels, box.Scale, _state->Cached);
    const auto status = std::exchange(_state->Status, CAIRO_STATUS_SUCCESS);
    if (const auto error = status ? status : cairo_status(cairo.get()); error != CAIRO_STATUS_SUCCESS) {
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
