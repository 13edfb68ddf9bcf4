#include "engine/desktop/LetterOutlines.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <pango/pangocairo.h>

#include "engine/Strings.h"
#include "engine/desktop/CairoHandles.h"
#include "engine/desktop/Typesetter.h"

namespace engine::LetterOutlines {
namespace {

using Path = std::unique_ptr<cairo_path_t, ReleaseWith<cairo_path_destroy>>;

// As librsvg rounds its lengths for Pango.
int ToPango(double units) {
    return static_cast<int>(units * PANGO_SCALE + 0.5);
}

double FromPango(int units) {
    return static_cast<double>(units) / PANGO_SCALE;
}

// librsvg's context for an SVG's text: the default font map, which Typesetter fills; no hinting and no rounding of
// the letters' places; and sizes in pixels, as points at 72 to the inch.
GObjectPtr<PangoContext> NewContext() {
    GObjectPtr<PangoContext> context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    const std::unique_ptr<cairo_font_options_t, ReleaseWith<cairo_font_options_destroy>> options(
        cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    pango_cairo_context_set_resolution(context.get(), 72);
    pango_context_set_base_dir(context.get(), PANGO_DIRECTION_LTR);
    return context;
}

void SetFont(PangoLayout* layout, const Letters& letters) {
    constexpr PangoStyle Slants[] = {PANGO_STYLE_NORMAL, PANGO_STYLE_ITALIC, PANGO_STYLE_OBLIQUE};
    const std::unique_ptr<PangoFontDescription, ReleaseWith<pango_font_description_free>> font(
        pango_font_description_new());
    pango_font_description_set_family(font.get(), letters.Family.c_str());
    pango_font_description_set_style(font.get(), Slants[static_cast<int>(letters.Slant)]);
    pango_font_description_set_variant(font.get(), PANGO_VARIANT_NORMAL);
    pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(letters.Weight));
    pango_font_description_set_stretch(font.get(), PANGO_STRETCH_NORMAL);
    pango_font_description_set_size(font.get(), ToPango(letters.Size));
    pango_layout_set_font_description(layout, font.get());
}

void AppendNumber(std::string& data, double number) {
    // Cairo keeps a path in 256ths of a unit, which the shortest form gives exactly.
    fmt::format_to(std::back_inserter(data), "{}", number == 0 ? 0.0 : number);
}

std::string DataOf(const cairo_path_t& path) {
    std::string data;
    for (int at = 0; at < path.num_data; at += path.data[at].header.length) {
        const cairo_path_data_t* part = &path.data[at];
        const auto points = [&](char command, int count) {
            data += command;
            for (int point = 1; point <= count; ++point) {
                if (point > 1) data += ' ';
                AppendNumber(data, part[point].point.x);
                data += ' ';
                AppendNumber(data, part[point].point.y);
            }
        };
        const int next = at + part->header.length;
        // A move that no line follows, such as the one to the end of the letters, draws nothing.
        const bool drawsNothing = next >= path.num_data || path.data[next].header.type == CAIRO_PATH_MOVE_TO;
        switch (part->header.type) {
            case CAIRO_PATH_MOVE_TO:
                if (!drawsNothing) points('M', 1);
                break;
            case CAIRO_PATH_LINE_TO: points('L', 1); break;
            case CAIRO_PATH_CURVE_TO: points('C', 3); break;
            case CAIRO_PATH_CLOSE_PATH: data += 'Z'; break;
        }
    }
    return data;
}

// A font that is missing would be stood in for by another, whose outlines would then be kept in the sprite.
void CheckFonts(PangoLayout* layout, const Letters& letters) {
    const auto asked = Strings::SplitNonEmpty(letters.Family, ',');
    const std::unique_ptr<PangoLayoutIter, ReleaseWith<pango_layout_iter_free>> runs(pango_layout_get_iter(layout));
    do {
        const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(runs.get());
        if (!run) continue;
        const std::unique_ptr<PangoFontDescription, ReleaseWith<pango_font_description_free>> font(
            pango_font_describe(run->item->analysis.font));
        const std::string found = pango_font_description_get_family(font.get());
        const auto same = [&](const std::string& family) {
            return g_ascii_strcasecmp(std::string(Strings::Trim(family)).c_str(), found.c_str()) == 0;
        };
        if (std::ranges::none_of(asked, same)) {
            throw std::runtime_error(fmt::format("the font \"{}\" of \"{}\" is not installed: \"{}\" would stand in",
                                                 letters.Family, letters.Content, found));
        }
    } while (pango_layout_iter_next_run(runs.get()));
}

}  // namespace

std::string PathOf(const Letters& letters) {
    if (letters.Content.empty()) return {};
    Typesetter::LoadFonts();
    const auto fonts = Typesetter::LockFonts();
    const GObjectPtr<PangoContext> context = NewContext();
    const GObjectPtr<PangoLayout> layout(pango_layout_new(context.get()));
    SetFont(layout.get(), letters);
    pango_layout_set_auto_dir(layout.get(), FALSE);
    pango_layout_set_text(layout.get(), letters.Content.data(), static_cast<int>(letters.Content.size()));

    CheckFonts(layout.get(), letters);

    // librsvg traces the letters on a recording surface of its own, in the picture's units, and fills that path.
    const CairoSurface surface(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr));
    const CairoContext cairo(cairo_create(surface.get()));
    pango_cairo_update_layout(cairo.get(), layout.get());
    int width = 0;
    pango_layout_get_size(layout.get(), &width, nullptr);
    constexpr double Shares[] = {0, 0.5, 1};
    const double x = letters.X - FromPango(width) * Shares[static_cast<int>(letters.Anchor)];
    const double y = letters.Y - FromPango(pango_layout_get_baseline(layout.get()));
    cairo_move_to(cairo.get(), x, y);
    pango_cairo_layout_path(cairo.get(), layout.get());
    const Path path(cairo_copy_path(cairo.get()));
    if (path->status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("Cairo cannot trace the letters");
    return DataOf(*path);
}

}  // namespace engine::LetterOutlines
