#include "engine/desktop/Renderer.h"

#include <stdexcept>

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

struct Renderer::State {
    PixelSize Size;
    CairoSurface Picture;
    // The part of the picture inside the bars.
    CairoSurface Canvas;
    std::optional<std::vector<DrawItem>> Drawn;
    Rasters Cached;
};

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
}

Box Renderer::Draw() {
    const auto list = DisplayList::Capture();
    const bool first = !_state->Drawn;
    const Box changed = first ? ScreenBox : list.ChangedSince(*_state->Drawn).Intersection(ScreenBox);
    if (changed.IsEmpty()) return {};

    const Letterbox box(_state->Size);
    const Box pixels = WholePixelsAround({changed.Min * box.Scale, changed.Max * box.Scale});
    const Box affected = changed.Grown(1 / box.Scale);
    const CairoContext cairo(cairo_create(_state->Canvas.get()));
    cairo_rectangle(cairo.get(), pixels.Min.X, pixels.Min.Y, pixels.Size().X, pixels.Size().Y);
    cairo_clip(cairo.get());
    SetSource(cairo.get(), Theme::GetColor("ground"));
    cairo_paint(cairo.get());
    for (const DrawItem& item : list.Items()) {
        if (!item.Reach.Intersection(affected).IsEmpty()) DrawWithCairo(cairo.get(), item, box.Scale, _state->Cached);
    }
    if (const auto status = cairo_status(cairo.get()); status != CAIRO_STATUS_SUCCESS) {
        // Cairo never draws on a surface again after an error, so the next frame gets a new one.
        Log::Failure(fmt::format("A frame could not be drawn: {}", cairo_status_to_string(status)));
        Resize(_state->Size);
        return {};
    }
    cairo_surface_flush(_state->Canvas.get());
    _state->Drawn = list.Items();

    const Box whole{{}, ToVec2(_state->Size)};
    return first ? whole : pixels.Moved(box.Corner).Intersection(whole);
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
