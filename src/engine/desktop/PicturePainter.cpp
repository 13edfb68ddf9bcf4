#include "engine/desktop/PicturePainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <utility>

#include "engine/desktop/CairoHandles.h"

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace engine {

#if defined(__SSE2__) && defined(__x86_64__)
namespace {

// A place in the picture, in pixels with 32 bits of fraction, so that walking a row adds up no error that shows.
using Fixed = std::int64_t;
constexpr double FixedOne = 4294967296.0;
constexpr int FractionBits = 32;
// Pixman weighs the four pixels around a place by this many bits of its fraction.
constexpr int WeightBits = 7;
constexpr int WeightOne = 1 << WeightBits;

using CairoRectangles = std::unique_ptr<cairo_rectangle_list_t, ReleaseWith<cairo_rectangle_list_destroy>>;

struct Image {
    unsigned char* Data;
    int Width;
    int Height;
    int Stride;

    explicit Image(cairo_surface_t* surface)
        : Data(cairo_image_surface_get_data(surface)),
          Width(cairo_image_surface_get_width(surface)),
          Height(cairo_image_surface_get_height(surface)),
          Stride(cairo_image_surface_get_stride(surface)) {}

    std::uint32_t* Row(int y) const {
        return reinterpret_cast<std::uint32_t*>(Data + static_cast<std::ptrdiff_t>(y) * Stride);
    }
    // Nothing outside the picture, as Cairo's patterns have it by default.
    std::uint32_t At(int x, int y) const { return x < 0 || y < 0 || x >= Width || y >= Height ? 0 : Row(y)[x]; }
};

// A channel of each lane times the 8 bits of `by`, and divided by 255 with rounding, as pixman does.
__m128i Times(__m128i channels, __m128i by) {
    const __m128i product = _mm_add_epi16(_mm_mullo_epi16(channels, by), _mm_set1_epi16(0x80));
    return _mm_mulhi_epu16(product, _mm_set1_epi16(0x101));
}

// The pixels of one picture painted through one matrix onto the rows of one target.
class Painter {
public:
    Painter(cairo_surface_t* target, cairo_surface_t* picture, const cairo_matrix_t& pictureFromTarget, int alpha,
            float reach)
        : _target(target),
          _picture(picture),
          _matrix(pictureFromTarget),
          _alpha(_mm_set1_epi16(static_cast<short>(alpha))),
          _faded(alpha < 255),
          _reach(reach),
          _stepX(std::llround(_matrix.xx * FixedOne)),
          _stepY(std::llround(_matrix.yx * FixedOne)) {}

    void PaintRows(int left, int top, int right, int bottom) const {
        for (int y = top; y < bottom; ++y) PaintSpan(y, SpanOf(y, left, right));
    }

private:
    // Of a row: the pixels that may take any colour from the picture, and within them those whose filter reads only
    // pixels inside it.
    struct Span {
        int First = 0, End = 0;
        int InnerFirst = 0, InnerEnd = 0;
    };

    // Where the filter's top left pixel is for the middle of the target's pixel (x, y): half a pixel up and to the
    // left of the place that the middle maps to.
    std::pair<double, double> PlaceOf(double x, double y) const {
        double placeX = x + 0.5, placeY = y + 0.5;
        cairo_matrix_transform_point(&_matrix, &placeX, &placeY);
        return {placeX - 0.5, placeY - 0.5};
    }

    // The pixels of row `y` between `left` and `right` that the picture covers: a pixel more on either side than the
    // working out says, for its rounding, since those outside the inner ones are checked one by one.
    Span SpanOf(int y, int left, int right) const {
        const auto [startX, startY] = PlaceOf(0, y);
        // Where `start + step * x` lies within `low` and `high`, narrowing `first` and `end`. Nowhere leaves `end`
        // before `first`, so that the range is empty however its end is taken; a picture a pixel wide has no inside.
        const auto within = [&](double start, double step, double low, double high, double& first, double& end) {
            if (low > high || (step == 0 && (start < low || start > high))) {
                end = first - 1;
                return;
            }
            if (step == 0) return;
            auto [from, to] = std::minmax((low - start) / step, (high - start) / step);
            first = std::max(first, from);
            end = std::min(end, to);
        };
        double first = left, end = right;
        // The filter reaches a pixel from a place up to one pixel before it.
        within(startX, _matrix.xx, -1, _picture.Width, first, end);
        within(startY, _matrix.yx, -1, _picture.Height, first, end);
        if (_reach > 0) {
            // Within the circle, that is where the square of the distance from the middle is below the square of the
            // radius: a quadratic in x.
            const double fromX = startX + 0.5 - _picture.Width / 2.;
            const double fromY = startY + 0.5 - _picture.Height / 2.;
            const double radius = _reach + 1.5;
            const double a = _matrix.xx * _matrix.xx + _matrix.yx * _matrix.yx;
            const double b = fromX * _matrix.xx + fromY * _matrix.yx;
            const double c = fromX * fromX + fromY * fromY - radius * radius;
            const double discriminant = b * b - a * c;
            if (discriminant < 0 || a <= 0) return {};
            const double root = std::sqrt(discriminant);
            first = std::max(first, (-b - root) / a);
            end = std::min(end, (-b + root) / a);
        }
        if (!(first < end)) return {};
        Span span{std::max(left, static_cast<int>(std::floor(first)) - 1),
                  std::min(right, static_cast<int>(std::ceil(end)) + 1)};

        // Inside, the filter's top left pixel lies at least a hundredth of a pixel from the picture's last column and
        // row, and from its first.
        constexpr double Margin = 0.01;
        double innerFirst = span.First, innerEnd = span.End - 1;
        within(startX, _matrix.xx, Margin, _picture.Width - 1 - Margin, innerFirst, innerEnd);
        within(startY, _matrix.yx, Margin, _picture.Height - 1 - Margin, innerFirst, innerEnd);
        if (innerFirst <= innerEnd) {
            span.InnerFirst = static_cast<int>(std::ceil(innerFirst));
            span.InnerEnd = std::max(span.InnerFirst, static_cast<int>(std::floor(innerEnd)) + 1);
        } else {
            span.InnerFirst = span.InnerEnd = span.End;
        }
        return span;
    }

    void PaintSpan(int y, const Span& span) const {
        if (span.First >= span.End) return;
        const auto [startX, startY] = PlaceOf(span.First, y);
        // Pixman's places are rounded to 16 bits of fraction.
        constexpr Fixed Rounding = Fixed{1} << (FractionBits - 17);
        Fixed placeX = std::llround(startX * FixedOne) + Rounding;
        Fixed placeY = std::llround(startY * FixedOne) + Rounding;
        std::uint32_t* row = _target.Row(y);
        const auto step = [&] {
            placeX += _stepX;
            placeY += _stepY;
        };
        int x = span.First;
        for (; x < span.InnerFirst; ++x, step()) PaintChecked(row + x, placeX, placeY);
        // Two pixels at a time, which share the work of painting them over what is there.
        for (; x + 1 < span.InnerEnd; x += 2) {
            const Fixed nextX = placeX + _stepX, nextY = placeY + _stepY;
            const auto [upper, lower] = QuadAt(placeX, placeY);
            const auto [nextUpper, nextLower] = QuadAt(nextX, nextY);
            if ((upper | lower | nextUpper | nextLower) != 0) {
                const __m128i both = _mm_packs_epi32(Filtered(upper, lower, placeX, placeY),
                                                     Filtered(nextUpper, nextLower, nextX, nextY));
                const __m128i under = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + x));
                _mm_storel_epi64(reinterpret_cast<__m128i*>(row + x), Over(both, under));
            }
            placeX = nextX + _stepX;
            placeY = nextY + _stepY;
        }
        for (; x < span.End; ++x, step()) PaintChecked(row + x, placeX, placeY);
    }

    // A pixel whose filter may read outside the picture.
    void PaintChecked(std::uint32_t* pixel, Fixed placeX, Fixed placeY) const {
        const auto pixelX = static_cast<int>(placeX >> FractionBits);
        const auto pixelY = static_cast<int>(placeY >> FractionBits);
        if (pixelX < -1 || pixelY < -1 || pixelX >= _picture.Width || pixelY >= _picture.Height) return;
        const auto pair = [&](int y) {
            return static_cast<std::uint64_t>(_picture.At(pixelX + 1, y)) << 32 | _picture.At(pixelX, y);
        };
        const std::uint64_t upper = pair(pixelY), lower = pair(pixelY + 1);
        if ((upper | lower) == 0) return;
        const __m128i filtered = Filtered(upper, lower, placeX, placeY);
        const __m128i under = _mm_cvtsi32_si128(static_cast<int>(*pixel));
        *pixel = static_cast<std::uint32_t>(_mm_cvtsi128_si32(Over(_mm_packs_epi32(filtered, filtered), under)));
    }

    // The pixel at a place inside the picture and the one to its right, and the two below them.
    std::pair<std::uint64_t, std::uint64_t> QuadAt(Fixed placeX, Fixed placeY) const {
        const unsigned char* at =
            _picture.Data + (placeY >> FractionBits) * _picture.Stride + (placeX >> FractionBits) * 4;
        std::uint64_t upper, lower;
        std::memcpy(&upper, at, sizeof upper);
        std::memcpy(&lower, at + _picture.Stride, sizeof lower);
        return {upper, lower};
    }

    // The four pixels around a place weighed, each channel in a lane of 32 bits. Pixman's sums of products of weights
    // of 8 bits, divided by 2^16, are these sums of products of 7 bits divided by 2^14.
    static __m128i Filtered(std::uint64_t upper, std::uint64_t lower, Fixed placeX, Fixed placeY) {
        constexpr int Shift = FractionBits - WeightBits;
        const auto right = static_cast<int>(placeX >> Shift & (WeightOne - 1));
        const auto below = static_cast<int>(placeY >> Shift & (WeightOne - 1));
        const int left = WeightOne - right, above = WeightOne - below;
        // The channels of each pixel beside those of its neighbour on the right, to be weighed in pairs: the two
        // upper pixels, and then the two lower ones.
        const __m128i columns = _mm_unpacklo_epi32(_mm_cvtsi64_si128(static_cast<long long>(upper)),
                                                   _mm_cvtsi64_si128(static_cast<long long>(lower)));
        const __m128i paired = _mm_unpacklo_epi8(columns, _mm_unpackhi_epi64(columns, columns));
        const __m128i zero = _mm_setzero_si128();
        const auto weights = [](int onLeft, int onRight) { return _mm_set1_epi32(onRight << 16 | onLeft); };
        const __m128i sums =
            _mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(paired, zero), weights(left * above, right * above)),
                          _mm_madd_epi16(_mm_unpackhi_epi8(paired, zero), weights(left * below, right * below)));
        return _mm_srli_epi32(sums, 2 * WeightBits);
    }

    // Two pixels, each channel in a lane of 16 bits, over two of the target's.
    __m128i Over(__m128i source, __m128i pixels) const {
        if (_faded) source = Times(source, _alpha);
        const __m128i alphas =
            _mm_shufflehi_epi16(_mm_shufflelo_epi16(source, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        const __m128i kept = _mm_xor_si128(alphas, _mm_set1_epi16(0xFF));
        const __m128i under = _mm_unpacklo_epi8(pixels, _mm_setzero_si128());
        const __m128i sum = _mm_adds_epu16(source, Times(under, kept));
        return _mm_packus_epi16(sum, sum);
    }

    Image _target;
    Image _picture;
    cairo_matrix_t _matrix;
    __m128i _alpha;
    bool _faded;
    float _reach;
    Fixed _stepX;
    Fixed _stepY;
};

bool IsWhole(double value) {
    return value == std::floor(value);
}

}  // namespace

bool PaintPicture(cairo_t* cairo, cairo_surface_t* pixels, const cairo_matrix_t& pattern, double alpha, float reach) {
    cairo_surface_t* target = cairo_get_target(cairo);
    const auto isImage = [](cairo_surface_t* surface, auto... formats) {
        return cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE &&
               ((cairo_image_surface_get_format(surface) == formats) || ...);
    };
    if (cairo_status(cairo) != CAIRO_STATUS_SUCCESS || cairo_get_group_target(cairo) != target ||
        cairo_get_operator(cairo) != CAIRO_OPERATOR_OVER || !isImage(target, CAIRO_FORMAT_RGB24, CAIRO_FORMAT_ARGB32) ||
        !isImage(pixels, CAIRO_FORMAT_ARGB32) || !(alpha > 0)) {
        return false;
    }
    double scaleX, scaleY, offsetX, offsetY;
    cairo_surface_get_device_scale(target, &scaleX, &scaleY);
    cairo_surface_get_device_offset(target, &offsetX, &offsetY);
    if (scaleX != 1 || scaleY != 1 || !IsWhole(offsetX) || !IsWhole(offsetY)) return false;

    // From the target's pixels to the picture's, through the context's user space.
    cairo_matrix_t userFromDevice;
    cairo_get_matrix(cairo, &userFromDevice);
    if (cairo_matrix_invert(&userFromDevice) != CAIRO_STATUS_SUCCESS) return false;
    cairo_matrix_t pictureFromTarget;
    cairo_matrix_init_translate(&pictureFromTarget, -offsetX, -offsetY);
    cairo_matrix_multiply(&pictureFromTarget, &pictureFromTarget, &userFromDevice);
    cairo_matrix_multiply(&pictureFromTarget, &pictureFromTarget, &pattern);

    // The clip, within the target, in whole pixels of the target's own.
    const int width = cairo_image_surface_get_width(target);
    const int height = cairo_image_surface_get_height(target);
    cairo_save(cairo);
    cairo_identity_matrix(cairo);
    cairo_rectangle(cairo, -offsetX, -offsetY, width, height);
    cairo_clip(cairo);
    const CairoRectangles clip(cairo_copy_clip_rectangle_list(cairo));
    cairo_restore(cairo);
    if (clip->status != CAIRO_STATUS_SUCCESS) return false;
    for (const auto& box : std::span(clip->rectangles, clip->num_rectangles)) {
        if (!IsWhole(box.x) || !IsWhole(box.y) || !IsWhole(box.width) || !IsWhole(box.height)) return false;
    }

    // As Cairo hands the alpha to pixman: in 16 bits, and then cut to 8.
    constexpr double Opaque = 0xFF00 / 65535.;
    const int eightBits = alpha >= Opaque ? 255 : static_cast<int>(std::min(alpha, 1.) * 65535 + 0.5) >> 8;
    if (eightBits == 0) return true;

    cairo_surface_flush(target);
    const Painter painter(target, pixels, pictureFromTarget, eightBits, reach);
    for (const auto& box : std::span(clip->rectangles, clip->num_rectangles)) {
        const auto left = static_cast<int>(box.x + offsetX);
        const auto top = static_cast<int>(box.y + offsetY);
        painter.PaintRows(std::max(left, 0), std::max(top, 0), std::min(left + static_cast<int>(box.width), width),
                          std::min(top + static_cast<int>(box.height), height));
    }
    cairo_surface_mark_dirty(target);
    return true;
}

#else

bool PaintPicture(cairo_t*, cairo_surface_t*, const cairo_matrix_t&, double, float) {
    return false;
}

#endif

}  // namespace engine
