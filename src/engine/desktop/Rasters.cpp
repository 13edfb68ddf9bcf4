#include "engine/desktop/Rasters.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <span>

#include <librsvg/rsvg.h>

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/desktop/Typesetter.h"
#include "engine/desktop/Workers.h"

namespace engine {
namespace {

constexpr int LongestSide = 32'000;  // about as much as Cairo takes

CairoSurface CreatePixels(Vec2 size, cairo_format_t format = CAIRO_FORMAT_ARGB32) {
    const auto side = [](float length) { return std::clamp(CeilToInt(length), 1, LongestSide); };
    return CairoSurface(cairo_image_surface_create(format, side(size.X), side(size.Y)));
}

std::size_t BytesOf(const Raster& raster) {
    return static_cast<std::size_t>(cairo_image_surface_get_stride(raster.Pixels.get())) *
           static_cast<std::size_t>(cairo_image_surface_get_height(raster.Pixels.get()));
}

void Recolor(const Raster& raster, Color tint, Tone tone) {
    if (tint == Color::White && tone == Tone{}) return;
    cairo_surface_flush(raster.Pixels.get());
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(raster.Pixels.get()));
    for (std::uint32_t& pixel : std::span(data, BytesOf(raster) / sizeof *data)) {
        const std::uint32_t opacity = pixel >> 24;
        if (opacity == 0) continue;
        // Cairo stores each channel multiplied by the opacity.
        const auto read = [&](int shift) {
            return static_cast<float>(pixel >> shift & 0xFF) / static_cast<float>(opacity);
        };
        const auto write = [&](float channel) {
            return static_cast<std::uint32_t>(std::lround(channel * static_cast<float>(opacity)));
        };
        const Color color = tone.Apply(Color{read(16), read(8), read(0)} * tint);
        pixel = opacity << 24 | write(color.R) << 16 | write(color.G) << 8 | write(color.B);
    }
    cairo_surface_mark_dirty(raster.Pixels.get());
}

bool DrawPng(cairo_t* cairo, const Sprite& sprite) {
    std::string_view rest = sprite.Bytes;
    const auto read = [](void* source, unsigned char* into, unsigned count) {
        auto& bytes = *static_cast<std::string_view*>(source);
        if (bytes.size() < count) return CAIRO_STATUS_READ_ERROR;
        std::memcpy(into, bytes.data(), count);
        bytes.remove_prefix(count);
        return CAIRO_STATUS_SUCCESS;
    };
    const CairoSurface image(cairo_image_surface_create_from_png_stream(read, &rest));
    if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) return false;
    cairo_set_source_surface(cairo, image.get(), 0, 0);
    cairo_paint(cairo);
    return true;
}

bool DrawSvg(cairo_t* cairo, const Sprite& sprite) {
    Typesetter::LoadFonts();
    const auto* bytes = reinterpret_cast<const guint8*>(sprite.Bytes.data());
    const GObjectPtr<RsvgHandle> svg(rsvg_handle_new_from_data(bytes, sprite.Bytes.size(), nullptr));
    const RsvgRectangle viewport{0, 0, sprite.NativeSize.X, sprite.NativeSize.Y};
    return svg && rsvg_handle_render_document(svg.get(), cairo, &viewport, nullptr);
}

// A brightness that is being tweened shares a few rasters.
Tone Shared(Tone tone) {
    return {tone.Grey, std::round(tone.Brightness * 20) / 20};
}

// Most texts are of one colour: their coverage takes a quarter of the memory, and serves every colour and tone.
CaptionKey KeyOf(figures::Caption caption, Tone tone, float scale) {
    if (Typesetter::IsOneColor(caption)) {
        caption.Fill = Color::White;
        tone = {};
    }
    return {std::move(caption), Shared(tone), scale};
}

Raster DrawCaption(const CaptionKey& key, Vec2 size) {
    const auto& [caption, tone, scale] = key;
    const bool mask = Typesetter::IsOneColor(caption);
    const int margin = CeilToInt(caption.Overhang() * scale);
    const auto margins = static_cast<float>(2 * margin);
    Raster raster{CreatePixels(size * scale + Vec2{margins, margins}, mask ? CAIRO_FORMAT_A8 : CAIRO_FORMAT_ARGB32),
                  margin, mask};
    const CairoContext cairo(cairo_create(raster.Pixels.get()));
    cairo_translate(cairo.get(), margin, margin);
    cairo_scale(cairo.get(), scale, scale);
    Typesetter::Draw(cairo.get(), caption);
    if (!mask) Recolor(raster, Color::White, tone);
    return raster;
}

PictureKey KeyOf(const figures::Picture& picture, Vec2 size, Tone tone, float scale) {
    return {picture.Source, picture.Tint, size, Shared(tone), scale};
}

// Rows `top` to `bottom` of the picture, which may be drawn at the same time as other rows.
bool DrawRows(const Raster& raster, const PictureKey& key, int top, int bottom) {
    const auto& [source, tint, size, tone, scale] = key;
    cairo_surface_t* whole = raster.Pixels.get();
    const int stride = cairo_image_surface_get_stride(whole);
    const CairoSurface rows(
        cairo_image_surface_create_for_data(cairo_image_surface_get_data(whole) + top * stride, CAIRO_FORMAT_ARGB32,
                                            cairo_image_surface_get_width(whole), bottom - top, stride));
    const CairoContext cairo(cairo_create(rows.get()));
    cairo_translate(cairo.get(), 0, -top);
    cairo_scale(cairo.get(), size.X * scale / source->NativeSize.X, size.Y * scale / source->NativeSize.Y);
    return source->IsPng() ? DrawPng(cairo.get(), *source) : DrawSvg(cairo.get(), *source);
}

void Finish(const Raster& raster, const PictureKey& key, bool drawn) {
    const auto& [source, tint, size, tone, scale] = key;
    if (!drawn) Log::Failure(fmt::format("The sprite \"{}\" cannot be drawn", source->Name));
    cairo_surface_mark_dirty(raster.Pixels.get());
    Recolor(raster, tint, tone);
}

// A large drawing is shared out in bands of rows.
int BandsFor(const PictureKey& key, int most) {
    constexpr float PixelsInBand = 512 * 512;
    const auto& [source, tint, size, tone, scale] = key;
    if (source->IsPng()) return 1;
    return std::clamp(CeilToInt(size.X * size.Y * scale * scale / PixelsInBand), 1, most);
}

}  // namespace

const Raster& Rasters::Of(const figures::Caption& caption, Vec2 size, Tone tone, float scale) {
    const CaptionKey key = KeyOf(caption, tone, scale);
    Collect(IsAhead(key));
    return _captions.Get(
        key, [&] { return DrawCaption(key, size); }, BytesOf);
}

const Raster& Rasters::Of(const figures::Picture& picture, Vec2 size, Tone tone, float scale) {
    const PictureKey key = KeyOf(picture, size, tone, scale);
    Collect(IsAhead(key));
    const auto draw = [&] {
        Raster raster{CreatePixels(size * scale)};
        Finish(raster, key, DrawRows(raster, key, 0, cairo_image_surface_get_height(raster.Pixels.get())));
        return raster;
    };
    return _pictures.Get(key, draw, BytesOf);
}

// Rasters drawn on other threads, to be kept once all are done.
struct Rasters::Batch {
    struct Caption {
        CaptionKey Key;
        Vec2 Size;
        Raster Made;
    };
    struct Picture {
        PictureKey Key;
        Raster Made;
        std::vector<char> Drawn;  // each band's
    };
    std::vector<Caption> Captions;
    std::vector<Picture> Pictures;
    std::vector<Workers::Task> Tasks;
    Workers::Batch Started;

    template <class Key>
    bool Makes(const Key& key) const {
        if constexpr (std::is_same_v<Key, CaptionKey>) {
            return std::ranges::find(Captions, key, &Caption::Key) != Captions.end();
        } else {
            return std::ranges::find(Pictures, key, &Picture::Key) != Pictures.end();
        }
    }
};

Rasters::Rasters() = default;

Rasters::~Rasters() {
    Collect(true);
}

std::unique_ptr<Rasters::Batch> Rasters::Plan(std::span<const DrawItem> items, const Box& affected, float scale) {
    auto batch = std::make_unique<Batch>();
    std::set<CaptionKey> seenCaptions;
    std::set<PictureKey> seenPictures;
    for (const DrawItem& item : items) {
        if (item.Reach.Intersection(affected).IsEmpty()) continue;
        if (const auto* caption = std::get_if<figures::Caption>(&item.What)) {
            auto key = KeyOf(*caption, item.Shading, scale);
            if (!_captions.Has(key) && seenCaptions.insert(key).second)
                batch->Captions.push_back({std::move(key), item.Size});
        } else if (const auto* picture = std::get_if<figures::Picture>(&item.What)) {
            auto key = KeyOf(*picture, item.Size, item.Shading, scale);
            if (!_pictures.Has(key) && seenPictures.insert(key).second) batch->Pictures.push_back({std::move(key)});
        }
    }

    const int threads = Workers::Shared().Count() + 1;
    for (Batch::Picture& picture : batch->Pictures) {
        const Vec2 size = std::get<Vec2>(picture.Key);
        picture.Made = {CreatePixels(size * scale)};
        const int height = cairo_image_surface_get_height(picture.Made.Pixels.get());
        const int bands = std::min(BandsFor(picture.Key, threads), height);
        picture.Drawn.resize(static_cast<std::size_t>(bands));
        for (int band = 0; band < bands; ++band) {
            batch->Tasks.emplace_back([&picture, band, bands, height] {
                picture.Drawn[static_cast<std::size_t>(band)] =
                    DrawRows(picture.Made, picture.Key, height * band / bands, height * (band + 1) / bands);
            });
        }
    }
    // After the pictures, which take longest.
    for (Batch::Caption& caption : batch->Captions)
        batch->Tasks.emplace_back([&caption] { caption.Made = DrawCaption(caption.Key, caption.Size); });
    return batch;
}

void Rasters::Keep(Batch& batch) {
    for (Batch::Caption& caption : batch.Captions)
        _captions.Get(
            caption.Key, [&] { return std::move(caption.Made); }, BytesOf);
    for (Batch::Picture& picture : batch.Pictures) {
        Finish(picture.Made, picture.Key, std::ranges::all_of(picture.Drawn, [](char drawn) { return drawn != 0; }));
        _pictures.Get(
            picture.Key, [&] { return std::move(picture.Made); }, BytesOf);
    }
}

// Keeps what was drawn ahead, once it is done or when `now` asks for it.
void Rasters::Collect(bool now) {
    if (!_ahead || (!now && !Workers::Shared().HasEnded(_ahead->Started))) return;
    Workers::Shared().Wait(_ahead->Started);
    Keep(*std::exchange(_ahead, {}));
}

template <class Key>
bool Rasters::IsAhead(const Key& key) const {
    return _ahead && _ahead->Makes(key);
}

void Rasters::Prepare(std::span<const DrawItem> items, const Box& affected, float scale) {
    Collect(false);
    auto batch = Plan(items, affected, scale);
    const bool waits =
        std::ranges::any_of(batch->Captions, [&](const auto& caption) { return IsAhead(caption.Key); }) ||
        std::ranges::any_of(batch->Pictures, [&](const auto& picture) { return IsAhead(picture.Key); });
    if (waits) {
        Collect(true);
        batch = Plan(items, affected, scale);
    }
    // One alone is as quick where it is needed.
    if (batch->Tasks.size() < 2) return;
    Workers::Shared().RunAll(batch->Tasks);
    Keep(*batch);
}

void Rasters::PrepareAhead(std::span<const DrawItem> items, float scale) {
    // One batch at a time.
    Collect(false);
    if (_ahead) return;
    auto batch = Plan(items, ScreenBox, scale);
    if (batch->Tasks.empty()) return;
    batch->Started = Workers::Shared().Start(batch->Tasks);
    _ahead = std::move(batch);
}

}  // namespace engine
