#include "engine/desktop/Rasters.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <thread>

#include <librsvg/rsvg.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/desktop/ImageMemory.h"
#include "engine/desktop/Typesetter.h"
#include "engine/desktop/Workers.h"

namespace engine {
namespace {

constexpr int LongestSide = 32'000;  // about as much as Cairo takes

CairoSurface CreatePixels(Vec2 size, cairo_format_t format = CAIRO_FORMAT_ARGB32) {
    const auto side = [](float length) { return std::clamp(CeilToInt(length), 1, LongestSide); };
    return CreateImage(format, side(size.X), side(size.Y));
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

GObjectPtr<RsvgHandle> ParseSvg(const Sprite& sprite) {
    const auto* bytes = reinterpret_cast<const guint8*>(sprite.Bytes.data());
    return GObjectPtr<RsvgHandle>(rsvg_handle_new_from_data(bytes, sprite.Bytes.size(), nullptr));
}

// The letters of an SVG picture are laid out by the SVG reader, with the fonts.
bool HasLetters(const Sprite& sprite) {
    return !sprite.IsPng() && sprite.Bytes.find("<text") != std::string::npos;
}

// An SVG picture read, to draw with on one thread at a time. Reading a picture takes longer than drawing most of them,
// so one without letters gives its reader back when done, to be drawn with again: in the next band, at another size
// or in another tone. One with letters keeps fonts, and is let go under the font lock as it is read.
class SvgReader {
public:
    explicit SvgReader(const SpriteRef& source) : _source(source) {
        if (_source->IsPng()) return;
        _kept = !HasLetters(*_source);
        if (_kept) _reader = Kept().Take(_source);
        if (!_reader) _reader = ParseSvg(*_source);
    }
    SvgReader(const SvgReader&) = delete;
    SvgReader& operator=(const SvgReader&) = delete;
    ~SvgReader() {
        if (_kept && _reader) Kept().Give(_source, std::move(_reader));
    }

    // Null for a PNG, or an SVG that could not be read.
    RsvgHandle* get() const { return _reader.get(); }

private:
    class Readers {
    public:
        // A reader outlives its sprite until it is taken over.
        using Entry = std::pair<std::weak_ptr<const Sprite>, GObjectPtr<RsvgHandle>>;

        GObjectPtr<RsvgHandle> Take(const SpriteRef& source) {
            const std::scoped_lock hold(_lock);
            const auto found = std::ranges::find_if(_readers, [&](const auto& reader) {
                return !reader.first.owner_before(source) && !source.owner_before(reader.first);
            });
            if (found == _readers.end()) return nullptr;
            auto reader = std::move(found->second);
            _readers.erase(found);
            return reader;
        }
        void Give(const SpriteRef& source, GObjectPtr<RsvgHandle> reader) {
            // A reader takes some tens of kilobytes: enough for the pictures of a few screens, each on a few threads.
            constexpr std::size_t MostKept = 128;
            std::optional<Entry> oldest;
            {
                const std::scoped_lock hold(_lock);
                _readers.emplace_front(source, std::move(reader));
                if (_readers.size() <= MostKept) return;
                oldest = std::move(_readers.back());
                _readers.pop_back();
            }
            // Let go outside the lock, which the frames' workers wait for.
        }

    private:
        std::mutex _lock;
        // The latest given first.
        std::deque<Entry> _readers;
    };

    static Readers& Kept() {
        // Never destroyed, as drawing threads may still give theirs back while the statics go.
        static auto& readers = *new Readers;
        return readers;
    }

    SpriteRef _source;
    bool _kept = false;
    GObjectPtr<RsvgHandle> _reader;
};

// The thread gives way to the workers, which draw the frames.
void RunBehindTheFrames() {
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
}

// Rows of a picture `width` pixels wide that are drawn at once: small enough for a large picture to be shared out
// among the workers, and for a picture drawn ahead to be taken over soon when it is needed.
int RowsInBand(const Sprite& source, int width, int height) {
    constexpr int PixelsInBand = 256 * 1024;
    // A gradient is exact in the middle of the part of its shape that one drawing covers, and may be a level out
    // further from it, so a shape that two bands share shows otherwise than when drawn whole. A picture is therefore
    // always drawn in the same bands, whether ahead, when it is asked for or on the workers, and shows the same however
    // the frames went. A PNG is decoded whole.
    return source.IsPng() || width <= 0 ? std::max(height, 1) : std::max(PixelsInBand / width, 1);
}

// Has `draw` draw rows of `surface` at once on the workers, each part with its top left at the origin as if it drew
// the whole. A vertical gradient comes out the same whichever the rows.
void DrawInBands(cairo_surface_t* surface, const std::function<void(cairo_t*)>& draw) {
    constexpr int PixelsInBand = 128 * 1024;
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    // A surface that could not be made has no pixels to draw.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS || width <= 0 || height <= 0) return;
    const int rows = std::max(PixelsInBand / width, 1);
    const auto bands = static_cast<std::size_t>((height + rows - 1) / rows);
    Workers::ForDrawing().Run(bands, [&](std::size_t band) {
        const int top = static_cast<int>(band) * rows;
        const CairoSurface part = RowsOf(surface, top, std::min(top + rows, height));
        draw(CairoContext(cairo_create(part.get())).get());
    });
    cairo_surface_mark_dirty(surface);
}

bool DrawSvg(cairo_t* cairo, const Sprite& sprite, RsvgHandle* svg) {
    const RsvgRectangle viewport{0, 0, sprite.NativeSize.X, sprite.NativeSize.Y};
    return svg && rsvg_handle_render_document(svg, cairo, &viewport, nullptr);
}

// A brightness that is being tweened shares a few rasters.
Tone Shared(Tone tone) {
    return {tone.Grey, std::round(tone.Brightness * 20) / 20};
}

// How far from the middle a pixel shows. Each row is read from its ends to its first shown pixel.
float ReachOf(cairo_surface_t* surface) {
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const auto* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const Vec2 middle{static_cast<float>(width) / 2, static_cast<float>(height) / 2};
    float farthest = 0;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        const auto shows = [&](int x) { return (row[x] >> 24) != 0; };
        int left = 0;
        while (left < width && !shows(left)) ++left;
        if (left == width) continue;
        int right = width - 1;
        while (!shows(right)) --right;
        // To the far corner of each pixel.
        const float up =
            std::max(std::abs(static_cast<float>(y) - middle.Y), std::abs(static_cast<float>(y + 1) - middle.Y));
        for (const float x : {static_cast<float>(left), static_cast<float>(right + 1)})
            farthest = std::max(farthest, Vec2{x - middle.X, up}.Length());
    }
    return farthest;
}

// Most texts are of one colour: their coverage takes a quarter of the memory, and serves every colour and tone.
CaptionKey KeyOf(figures::Caption caption, Tone tone, float scale) {
    if (Typesetter::IsOneColor(caption)) {
        caption.Fill = Color::White;
        tone = {};
    }
    return {std::move(caption), Shared(tone), scale};
}

// A text's raster, still empty.
Raster StartCaption(const CaptionKey& key, Vec2 size) {
    const auto& [caption, tone, scale] = key;
    const bool mask = Typesetter::IsOneColor(caption);
    const int margin = CeilToInt(caption.Overhang() * scale);
    const auto margins = static_cast<float>(2 * margin);
    return {CreatePixels(size * scale + Vec2{margins, margins}, mask ? CAIRO_FORMAT_A8 : CAIRO_FORMAT_ARGB32), margin,
            mask};
}

// The bands of rows that a text is drawn in: a tall one, such as a paragraph, is shared out among the workers a few
// lines at a time, each band tracing only the letters that reach it. A text is drawn in the same bands however it is
// drawn.
std::vector<std::pair<int, int>> BandsOf(const Raster& raster, float scale) {
    // A line or two of most texts.
    constexpr float UnitsInBand = 48;
    const int height = cairo_image_surface_get_height(raster.Pixels.get());
    const int bands = std::max(FloorToInt(static_cast<float>(height) / (UnitsInBand * scale)), 1);
    std::vector<std::pair<int, int>> rows;
    for (int band = 0; band < bands; ++band) rows.emplace_back(height * band / bands, height * (band + 1) / bands);
    return rows;
}

void DrawCaptionRows(const Raster& raster, const CaptionKey& key, std::pair<int, int> rows) {
    const auto& [caption, tone, scale] = key;
    const CairoSurface part = RowsOf(raster.Pixels.get(), rows.first, rows.second);
    const CairoContext cairo(cairo_create(part.get()));
    cairo_translate(cairo.get(), raster.Margin, raster.Margin);
    cairo_scale(cairo.get(), scale, scale);
    Typesetter::Draw(cairo.get(), caption);
}

void FinishCaption(const Raster& raster, const CaptionKey& key) {
    cairo_surface_mark_dirty(raster.Pixels.get());
    if (!raster.IsMask) Recolor(raster, Color::White, std::get<Tone>(key));
}

Raster DrawCaption(const CaptionKey& key, Vec2 size) {
    Raster raster = StartCaption(key, size);
    for (const auto& rows : BandsOf(raster, std::get<float>(key))) DrawCaptionRows(raster, key, rows);
    FinishCaption(raster, key);
    return raster;
}

PictureKey KeyOf(const figures::Picture& picture, Vec2 size, Tone tone, float scale) {
    return {picture.Source, picture.Tint, size, Shared(tone), scale};
}

// Rows `top` to `bottom` of the picture. `svg` is the source read, when it is an SVG.
bool DrawRows(const Raster& raster, const PictureKey& key, RsvgHandle* svg, int top, int bottom) {
    const auto& [source, tint, size, tone, scale] = key;
    const CairoSurface rows = RowsOf(raster.Pixels.get(), top, bottom);
    const CairoContext cairo(cairo_create(rows.get()));
    cairo_scale(cairo.get(), size.X * scale / source->NativeSize.X, size.Y * scale / source->NativeSize.Y);
    return source->IsPng() ? DrawPng(cairo.get(), *source) : DrawSvg(cairo.get(), *source, svg);
}

}  // namespace

// The picture being drawn ahead stops after its band, and its future waits for that as it goes.
Rasters::~Rasters() {
    if (_ahead) *_ahead->Stop = true;
}

const Raster& Rasters::Of(const figures::Caption& caption, Vec2 size, Tone tone, float scale) {
    const CaptionKey key = KeyOf(caption, tone, scale);
    return _captions.Get(
        key, [&] { return DrawCaption(key, size); }, BytesOf);
}

const Raster& Rasters::Of(const figures::Picture& picture, Vec2 size, Tone tone, float scale) {
    const PictureKey key = KeyOf(picture, size, tone, scale);
    const auto draw = [&] {
        Pending drawn = _ahead && _ahead->Key == key ? TakeAhead() : Begin(key);
        DrawRest(drawn);
        Report(drawn);
        return std::move(drawn.Made);
    };
    return _pictures.Get(key, draw, BytesOf);
}

const Raster& Rasters::Of(const figures::Shape& shape, Vec2 pixels, Tone tone, float scale,
                          const std::function<void(cairo_t*)>& draw) {
    const auto make = [&] {
        // Without a transparent pixel, it is copied rather than blended.
        const bool opaque = shape.Radius <= 0 && shape.Fill.A >= 1 && shape.FillBottom.value_or(shape.Fill).A >= 1 &&
                            (shape.BorderWidth <= 0 || shape.BorderColor.A >= 1);
        Raster raster{CreatePixels(pixels, opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32)};
        DrawInBands(raster.Pixels.get(), draw);
        return raster;
    };
    return _shapes.Get({shape, pixels, tone, scale}, make, BytesOf);
}

bool Rasters::DrawAhead(std::span<const DrawItem> items, float scale, TimePoint until, std::size_t soon) {
    // A few threads for a picture that may be needed later, so that a large one is done soon and most of the cores are
    // left to the frames.
    static const int few = static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 4, 1u, 3u));
    static const int many = std::max(static_cast<int>(Workers::ForDrawing().Count()), few);
    std::vector<std::pair<PictureKey, int>> wanted;
    for (std::size_t at = 0; at < items.size(); ++at) {
        const auto* picture = std::get_if<figures::Picture>(&items[at].What);
        if (!picture) continue;
        PictureKey key = KeyOf(*picture, items[at].Size, items[at].Shading, scale);
        const auto same = [&](const auto& other) { return other.first == key; };
        if (_pictures.Has(key) || HasLetters(*std::get<SpriteRef>(key)) || std::ranges::any_of(wanted, same)) continue;
        wanted.emplace_back(std::move(key), at < soon ? many : few);
    }
    while (true) {
        if (_ahead) {
            // A picture no longer wanted, such as one at a scale gone by, is given up after the band it is at; one
            // wanted sooner than it was goes on on more threads.
            const auto still = std::ranges::find(wanted, _ahead->Key, &std::pair<PictureKey, int>::first);
            if (still == wanted.end()) *_ahead->Stop = true;
            if (still != wanted.end() && still->second > *_ahead->Threads) *_ahead->Threads = still->second;
            if (_ahead->Drawn.wait_until(until) != std::future_status::ready) return false;
            Pending drawn = TakeAhead();
            if (still != wanted.end() && !IsDrawn(drawn)) {
                // Given up and then wanted again: it goes on from where it stopped.
                StartAhead(std::move(drawn), still->second);
                continue;
            }
            if (still != wanted.end()) {
                Report(drawn);
                _pictures.Get(
                    drawn.Key, [&] { return std::move(drawn.Made); }, BytesOf);
                wanted.erase(still);
            }
        }
        if (wanted.empty()) return DrawCaptionsAhead(items, scale, until);
        StartAhead({wanted.front().first}, wanted.front().second);
    }
}

bool Rasters::DrawCaptionsAhead(std::span<const DrawItem> items, float scale, TimePoint until) {
    for (const DrawItem& item : items) {
        const auto* caption = std::get_if<figures::Caption>(&item.What);
        if (!caption) continue;
        const CaptionKey key = KeyOf(*caption, item.Shading, scale);
        if (_captions.Has(key)) continue;
        if (std::chrono::steady_clock::now() >= until) return false;
        _captions.Get(
            key, [&] { return DrawCaption(key, item.Size); }, BytesOf);
    }
    return true;
}

void Rasters::StartAhead(Pending pending, int threads) {
    auto count = std::make_unique<std::atomic<int>>(threads);
    auto stop = std::make_unique<std::atomic<bool>>(false);
    PictureKey key = pending.Key;
    auto drawn =
        std::async(std::launch::async, [pending = std::move(pending), &stop = *stop, &count = *count]() mutable {
            RunBehindTheFrames();
            if (!pending.Made.Pixels) pending = Begin(pending.Key);
            DrawRest(pending, &stop, &count);
            return std::move(pending);
        });
    _ahead = Ahead{std::move(key), std::move(count), std::move(stop), std::move(drawn)};
}

Rasters::Pending Rasters::TakeAhead() {
    *_ahead->Stop = true;
    return std::exchange(_ahead, {})->Drawn.get();
}

Rasters::Pending Rasters::Begin(const PictureKey& key) {
    return {key, {CreatePixels(std::get<Vec2>(key) * std::get<float>(key))}};
}

bool Rasters::IsDrawn(const Pending& pending) {
    return pending.Drawn == cairo_image_surface_get_height(pending.Made.Pixels.get());
}

void Rasters::DrawRest(Pending& pending, const std::atomic<bool>* stop, const std::atomic<int>* threads) {
    if (IsDrawn(pending)) return Finish(pending);
    const Sprite& source = *std::get<SpriteRef>(pending.Key);
    const int height = cairo_image_surface_get_height(pending.Made.Pixels.get());
    const int rows = RowsInBand(source, cairo_image_surface_get_width(pending.Made.Pixels.get()), height);
    const int first = pending.Drawn;
    const int bands = (height - first + rows - 1) / rows;
    // Each thread takes the next band until none is left or it is told to stop, so that the bands taken run from the
    // top without a gap, and all of them are drawn when the threads are done.
    std::atomic<int> next = 0;
    std::atomic<bool> failed = false;
    // Draws the next band, and returns whether there was one to draw.
    const auto drawNext = [&](std::optional<SvgReader>& svg) {
        if (stop && *stop) return false;
        const int band = next++;
        if (band >= bands) return false;
        if (!svg) {
            if (!source.IsPng()) Typesetter::LoadFonts();
            svg.emplace(std::get<SpriteRef>(pending.Key));
        }
        const int top = first + band * rows;
        if (!DrawRows(pending.Made, pending.Key, svg->get(), top, std::min(top + rows, height))) failed = true;
        return true;
    };
    const auto help = [&] {
        RunBehindTheFrames();
        std::optional<SvgReader> svg;
        while (drawNext(svg)) {
        }
    };
    // Before each of its bands, this thread has more join it when more are asked for.
    std::vector<std::future<void>> helpers;
    std::optional<SvgReader> svg;
    do {
        const int wanted = std::min(threads ? threads->load() : 1, bands);
        while (static_cast<int>(helpers.size()) + 1 < wanted) helpers.push_back(std::async(std::launch::async, help));
    } while (drawNext(svg));
    for (auto& helper : helpers) helper.get();
    pending.Failed |= failed;
    pending.Drawn = std::min(first + std::min(next.load(), bands) * rows, height);
    if (IsDrawn(pending)) Finish(pending);
}

void Rasters::Report(const Pending& pending) {
    if (pending.Failed)
        Log::Failure(fmt::format("The sprite \"{}\" cannot be drawn", std::get<SpriteRef>(pending.Key)->Name));
}

void Rasters::Finish(Pending& pending) {
    if (std::exchange(pending.Finished, true)) return;
    const auto& [source, tint, size, tone, scale] = pending.Key;
    cairo_surface_mark_dirty(pending.Made.Pixels.get());
    Recolor(pending.Made, tint, tone);
    pending.Made.Reach = ReachOf(pending.Made.Pixels.get());
}

void Rasters::DrawAll(std::span<const DrawItem* const> items, float scale) {
    std::vector<Pending> pictures;
    std::vector<std::pair<CaptionKey, Vec2>> captions;
    for (const DrawItem* item : items) {
        if (const auto* caption = std::get_if<figures::Caption>(&item->What)) {
            CaptionKey key = KeyOf(*caption, item->Shading, scale);
            const auto same = [&](const auto& other) { return other.first == key; };
            if (!_captions.Has(key) && std::ranges::none_of(captions, same)) captions.emplace_back(key, item->Size);
        } else if (const auto* picture = std::get_if<figures::Picture>(&item->What)) {
            PictureKey key = KeyOf(*picture, item->Size, item->Shading, scale);
            const auto same = [&](const Pending& other) { return other.Key == key; };
            if (_pictures.Has(key) || std::ranges::any_of(pictures, same)) continue;
            // A picture begun ahead is finished here, its bands left shared out with the rest.
            pictures.push_back(_ahead && _ahead->Key == key ? TakeAhead() : Begin(key));
        }
    }
    if (pictures.empty() && captions.empty()) return;
    // The letters of an SVG picture are laid out by the SVG reader, with this thread's fonts and under the lock that
    // keeps the other threads from the fonts meanwhile: such pictures are drawn here, first.
    const auto withoutLetters = std::ranges::stable_partition(pictures, [](const Pending& picture) {
                                    return HasLetters(*std::get<SpriteRef>(picture.Key));
                                }).begin();

    struct Band {
        Pending* Picture;
        int Top;
        int Bottom;
        bool Failed = false;
    };
    std::vector<Band> bands;
    std::size_t ownBands = 0;
    for (auto picture = pictures.begin(); picture != pictures.end(); ++picture) {
        cairo_surface_t* whole = picture->Made.Pixels.get();
        const int height = cairo_image_surface_get_height(whole);
        const int rows = RowsInBand(*std::get<SpriteRef>(picture->Key), cairo_image_surface_get_width(whole), height);
        for (int top = picture->Drawn; top < height; top += rows)
            bands.push_back({&*picture, top, std::min(top + rows, height)});
        if (picture < withoutLetters) ownBands = bands.size();
    }
    std::vector<Raster> texts;
    std::vector<std::pair<std::size_t, std::pair<int, int>>> textBands;
    for (const auto& [key, size] : captions) {
        for (const auto& rows : BandsOf(texts.emplace_back(StartCaption(key, size)), scale))
            textBands.emplace_back(texts.size() - 1, rows);
    }
    // The largest first, as they take longest: the threads then end together.
    std::ranges::stable_sort(textBands, std::greater{}, [&](const auto& band) {
        const auto [top, bottom] = band.second;
        return (bottom - top) * cairo_image_surface_get_width(texts[band.first].Pixels.get());
    });
    Workers& workers = Workers::ForDrawing();
    // The pictures' bands first, as they take longest.
    const auto draw = [&](std::size_t at) {
        if (at >= bands.size()) {
            const auto& [text, rows] = textBands[at - bands.size()];
            DrawCaptionRows(texts[text], captions[text].first, rows);
            return;
        }
        Band& band = bands[at];
        // Held until the reader is gone, as it keeps fonts.
        std::unique_lock<std::mutex> fonts;
        if (at < ownBands) fonts = Typesetter::LockFonts();
        // A reader of its own, as one cannot be shared between threads.
        const SvgReader svg(std::get<SpriteRef>(band.Picture->Key));
        band.Failed = !DrawRows(band.Picture->Made, band.Picture->Key, svg.get(), band.Top, band.Bottom);
    };
    workers.Run(bands.size() + textBands.size(), draw, ownBands);
    for (const Band& band : bands) band.Picture->Failed |= band.Failed;
    for (const Pending& picture : pictures) Report(picture);
    workers.Run(pictures.size() + texts.size(), [&](std::size_t at) {
        if (at < pictures.size()) return Finish(pictures[at]);
        FinishCaption(texts[at - pictures.size()], captions[at - pictures.size()].first);
    });
    for (Pending& picture : pictures) {
        _pictures.Get(
            picture.Key, [&] { return std::move(picture.Made); }, BytesOf);
    }
    for (std::size_t at = 0; at < captions.size(); ++at) {
        _captions.Get(
            captions[at].first, [&] { return std::move(texts[at]); }, BytesOf);
    }
}

}  // namespace engine
