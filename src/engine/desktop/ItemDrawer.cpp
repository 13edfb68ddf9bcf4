#include "engine/desktop/ItemDrawer.h"

#include <numbers>

#include "engine/desktop/ImageMemory.h"
#include "engine/desktop/PicturePainter.h"
#include "engine/desktop/Rasters.h"

namespace engine {
namespace {

constexpr double Quarter = std::numbers::pi / 2;
constexpr float SmallestScale = 0.001f;

Vec2 Rounded(Vec2 point) {
    return {std::round(point.X), std::round(point.Y)};
}

Box InPixels(const Box& box, float scale) {
    return {Rounded(box.Min * scale), Rounded(box.Max * scale)};
}

void AddBox(cairo_t* cairo, const Box& box, float radius = 0) {
    const auto [min, max] = box;
    radius = std::min({radius, box.Size().X / 2, box.Size().Y / 2});
    if (radius <= 0) return cairo_rectangle(cairo, min.X, min.Y, box.Size().X, box.Size().Y);
    cairo_new_sub_path(cairo);
    cairo_arc(cairo, max.X - radius, min.Y + radius, radius, -Quarter, 0);
    cairo_arc(cairo, max.X - radius, max.Y - radius, radius, 0, Quarter);
    cairo_arc(cairo, min.X + radius, max.Y - radius, radius, Quarter, 2 * Quarter);
    cairo_arc(cairo, min.X + radius, min.Y + radius, radius, 2 * Quarter, 3 * Quarter);
    cairo_close_path(cairo);
}

// The surface to draw from: while other threads draw from the same pixels, a surface of its own over them, since Cairo
// keeps what it needs of a source in the source itself.
CairoSurface SourceOf(cairo_surface_t* surface, Drawing drawing) {
    if (drawing == Drawing::Alone) return CairoSurface(cairo_surface_reference(surface));
    return RowsOf(surface, 0, cairo_image_surface_get_height(surface));
}

// Sets the context up for one item, and draws whichever figure that holds.
class ItemDrawer {
public:
    ItemDrawer(const DrawItem& item, float scale) : _item(item), _scale(scale), _area{{}, item.Size} { EnterArea(); }

    std::optional<Raster> Fetch(Rasters& rasters) const {
        return std::visit([&](const auto& figure) { return Fetch(figure, rasters); }, _item.What);
    }

    void Draw(cairo_t* cairo, const Raster* raster, Drawing drawing) {
        _cairo = cairo;
        _raster = raster;
        _drawing = drawing;
        cairo_save(_cairo);
        Clip();
        const auto& [xAxis, yAxis, origin] = _item.ScreenFromArea;
        const cairo_matrix_t matrix{xAxis.X, xAxis.Y, yAxis.X, yAxis.Y, _corner.X, _corner.Y};
        cairo_set_matrix(_cairo, &matrix);
        ClipToPortion();
        std::visit([this](const auto& figure) { Draw(figure); }, _item.What);
        cairo_restore(_cairo);
    }

private:
    bool IsAtRest() const {
        return _item.ScreenFromArea.XAxis == Vec2{1, 0} && _item.ScreenFromArea.YAxis == Vec2{0, 1};
    }

    void Clip() const {
        const auto& [limits, rounded, radius] = _item.Clip;
        AddBox(_cairo, InPixels(limits, _scale));
        cairo_clip(_cairo);

        // Round clipping is slow, and only matters near a corner.
        const Box& reach = _item.Reach;
        const Box inner = rounded.Grown(-radius);
        const auto staysInner = [&](int axis) {
            return reach.Min[axis] >= inner.Min[axis] && reach.Max[axis] <= inner.Max[axis];
        };
        if (radius <= 0 || staysInner(0) || staysInner(1)) return;
        AddBox(_cairo, InPixels(rounded, _scale), radius * _scale);
        cairo_clip(_cairo);
    }

    // What is neither scaled nor turned is put on whole pixels, which keeps it sharp and quick to draw.
    void EnterArea() {
        const Vec2 origin = _item.ScreenFromArea.Origin;
        _corner = origin * _scale;
        if (IsAtRest()) {
            const Box pixels = InPixels(_area.Moved(origin), _scale);
            _corner = pixels.Min;
            _area.Max = Vec2{std::max(pixels.Size().X, 1.f), std::max(pixels.Size().Y, 1.f)};
        } else {
            _area.Max = _area.Max * _scale;
        }
    }

    void ClipToPortion() const {
        const auto& [share, sweep] = _item.Shown;
        const Vec2 size = _area.Size();
        if (share != Portion{}.Share) {
            AddBox(_cairo,
                   {{share.Min.X * size.X, share.Min.Y * size.Y}, {share.Max.X * size.X, share.Max.Y * size.Y}});
            cairo_clip(_cairo);
        }
        if (sweep < 1) {
            cairo_move_to(_cairo, size.X / 2, size.Y / 2);
            cairo_arc(_cairo, size.X / 2, size.Y / 2, size.Length(), -Quarter, (4 * sweep - 1) * Quarter);
            cairo_clip(_cairo);
        }
    }

    void Use(Color color) const { Use(_cairo, color, _item.Alpha); }
    void Use(cairo_t* cairo, Color color, float alpha) const { SetSource(cairo, _item.Shading.Apply(color), alpha); }

    void UseGradient(Vec2 from, Vec2 to, std::initializer_list<Color> stops) const {
        UseGradient(_cairo, from, to, stops, _item.Alpha);
    }
    void UseGradient(cairo_t* cairo, Vec2 from, Vec2 to, std::initializer_list<Color> stops, float alpha) const {
        const CairoPattern gradient(cairo_pattern_create_linear(from.X, from.Y, to.X, to.Y));
        double index = 0;
        for (const Color stop : stops) {
            const Color color = _item.Shading.Apply(stop);
            cairo_pattern_add_color_stop_rgba(gradient.get(), index++ / static_cast<double>(stops.size() - 1), color.R,
                                              color.G, color.B, color.A * alpha);
        }
        cairo_set_source(cairo, gradient.get());
    }

    void Stroke(Color color, float pixels) const { Stroke(_cairo, color, pixels, _item.Alpha); }
    void Stroke(cairo_t* cairo, Color color, float pixels, float alpha) const {
        Use(cairo, color, alpha);
        cairo_set_line_width(cairo, pixels);
        cairo_stroke(cairo);
    }

    // A large gradient takes several times longer to work out than to copy, and a screen's backgrounds are drawn
    // again whenever much of what lies on them changes.
    bool IsKept(const figures::Shape& shape) const {
        constexpr float ManyPixels = 256 * 256;
        // Only as it stands: faded as a whole, its border would no longer show the fill through it, and a tone that is
        // tweened would make a raster each frame.
        return shape.FillBottom && IsAtRest() && _item.Shown == Portion{} && _item.Alpha >= 1 &&
               _item.Shading == Tone{} && _area.Max.X * _area.Max.Y >= ManyPixels;
    }

    std::optional<Raster> Fetch(const figures::Shape& shape, Rasters& rasters) const {
        if (!IsKept(shape)) return std::nullopt;
        return Shared(
            rasters.Of(shape, _area.Max, _item.Shading, _scale, [&](cairo_t* cairo) { Fill(cairo, shape, 1); }));
    }
    template <class Rasterized>
    std::optional<Raster> Fetch(const Rasterized& figure, Rasters& rasters) const {
        if constexpr (std::is_same_v<Rasterized, figures::Caption> || std::is_same_v<Rasterized, figures::Picture>) {
            return Shared(rasters.Of(figure, _item.Size, _item.Shading, _scale));
        } else {
            return std::nullopt;
        }
    }

    static Raster Shared(const Raster& raster) {
        return {CairoSurface(cairo_surface_reference(raster.Pixels.get())), raster.Margin, raster.IsMask, raster.Reach};
    }

    void Draw(const figures::Shape& shape) const {
        if (!_raster) return Fill(_cairo, shape, _item.Alpha);
        const CairoSurface pixels = SourceOf(_raster->Pixels.get(), _drawing);
        cairo_set_source_surface(_cairo, pixels.get(), 0, 0);
        cairo_paint_with_alpha(_cairo, _item.Alpha);
    }

    // With the area's top left at the origin.
    void Fill(cairo_t* cairo, const figures::Shape& shape, float alpha) const {
        const float radius = shape.Radius * _scale;
        if (shape.FillBottom) {
            UseGradient(cairo, {}, {0, _area.Max.Y}, {shape.Fill, *shape.FillBottom}, alpha);
        } else {
            Use(cairo, shape.Fill, alpha);
        }
        AddBox(cairo, _area, radius);
        cairo_fill(cairo);
        if (shape.BorderWidth <= 0) return;
        const float border = std::max(1.f, std::round(shape.BorderWidth * _scale));
        AddBox(cairo, _area.Grown(-border / 2), radius - border / 2);
        Stroke(cairo, shape.BorderColor, border, alpha);
    }

    void Draw(const figures::Path& path) const {
        for (const Vec2 point : path.Points) cairo_line_to(_cairo, point.X * _scale, point.Y * _scale);
        cairo_close_path(_cairo);
        Use(path.Fill);
        cairo_fill_preserve(_cairo);
        cairo_set_line_join(_cairo, CAIRO_LINE_JOIN_ROUND);
        Stroke(path.StrokeColor, path.StrokeWidth * _scale);
    }

    void Draw(const figures::Hole& hole) const {
        AddBox(_cairo, _area);
        cairo_clip_preserve(_cairo);
        cairo_new_sub_path(_cairo);
        const float radius = std::max(0.f, hole.Radius * _scale);
        cairo_arc_negative(_cairo, hole.Center.X * _scale, hole.Center.Y * _scale, radius, 4 * Quarter, 0);
        Use(hole.Fill);
        cairo_fill(_cairo);
    }

    void Draw(const figures::Gleam& gleam) const {
        const float band = _area.Max.Y;
        const float left = std::lerp(-band, _area.Max.X + band / 2, gleam.Progress);
        const Color clear = Color::White.WithAlpha(0);
        UseGradient({left, 0}, {left + band * 0.8f, band * 0.3f}, {clear, Color::White.WithAlpha(0.55f), clear});
        AddBox(_cairo, _area, gleam.Radius * _scale);
        cairo_fill(_cairo);
    }

    // A text or a sprite.
    template <class Rasterized>
    void Draw(const Rasterized& figure) const {
        if (!_raster) return;
        const Raster& raster = *_raster;
        cairo_matrix_t placement;
        cairo_matrix_init_translate(&placement, raster.Margin, raster.Margin);
        if (!raster.IsMask) {
            // Cairo's own way with a turned or scaled picture is slow.
            if (!IsAtRest() && PaintPicture(_cairo, raster.Pixels.get(), placement, _item.Alpha, raster.Reach)) return;
            if (std::is_same_v<Rasterized, figures::Picture> && !IsAtRest() && raster.Reach > 0) ClipToReach(raster);
        }
        const CairoSurface view = SourceOf(raster.Pixels.get(), _drawing);
        const CairoPattern pixels(cairo_pattern_create_for_surface(view.get()));
        cairo_pattern_set_matrix(pixels.get(), &placement);
        cairo_pattern_set_filter(pixels.get(), CAIRO_FILTER_BILINEAR);
        if (!raster.IsMask) {
            cairo_set_source(_cairo, pixels.get());
            cairo_paint_with_alpha(_cairo, _item.Alpha);
            return;
        }
        if constexpr (std::is_same_v<Rasterized, figures::Caption>) Use(figure.Fill);
        cairo_mask(_cairo, pixels.get());
    }

    // A turned picture would be worked out over all of the upright box around its corners, which is twice its size at
    // an eighth of a turn, whereas what shows lies within a circle.
    void ClipToReach(const Raster& raster) const {
        const Vec2 middle = Vec2{static_cast<float>(cairo_image_surface_get_width(raster.Pixels.get())),
                                 static_cast<float>(cairo_image_surface_get_height(raster.Pixels.get()))} /
                            2;
        // How far the area's axes stretch a length at the most, and the filter's reach of a pixel further.
        const auto& [xAxis, yAxis, origin] = _item.ScreenFromArea;
        const float xx = xAxis.X * xAxis.X + xAxis.Y * xAxis.Y;
        const float yy = yAxis.X * yAxis.X + yAxis.Y * yAxis.Y;
        const float xy = xAxis.X * yAxis.X + xAxis.Y * yAxis.Y;
        const float stretch = std::sqrt((xx + yy) / 2 + std::hypot((xx - yy) / 2, xy));
        const float reach = (raster.Reach + 1) * stretch + 1;
        double x = middle.X, y = middle.Y;
        cairo_user_to_device(_cairo, &x, &y);
        cairo_save(_cairo);
        cairo_identity_matrix(_cairo);
        cairo_rectangle(_cairo, std::floor(x - reach), std::floor(y - reach), std::ceil(2 * reach) + 1,
                        std::ceil(2 * reach) + 1);
        cairo_restore(_cairo);
        cairo_clip(_cairo);
    }

    const DrawItem& _item;
    float _scale;
    Box _area;     // in pixels
    Vec2 _corner;  // of the area, in pixels
    cairo_t* _cairo = nullptr;
    const Raster* _raster = nullptr;
    Drawing _drawing = Drawing::Alone;
};

// The last frames of a collapse would not show, and Cairo fails on a picture that is shrunk so far.
bool IsShrunkAway(const DrawItem& item) {
    return std::min(item.ScreenFromArea.XAxis.Length(), item.ScreenFromArea.YAxis.Length()) < SmallestScale;
}

}  // namespace

std::optional<Raster> RasterFor(const DrawItem& item, float scale, Rasters& rasters) {
    if (IsShrunkAway(item)) return std::nullopt;
    return ItemDrawer(item, scale).Fetch(rasters);
}

void DrawWithCairo(cairo_t* cairo, const DrawItem& item, float scale, const Raster* raster, Drawing drawing) {
    if (IsShrunkAway(item)) return;
    ItemDrawer(item, scale).Draw(cairo, raster, drawing);
}

}  // namespace engine
