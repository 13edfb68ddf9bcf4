#include "engine/desktop/Typesetter.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Strings.h"
#include "engine/desktop/Cache.h"
#include "engine/desktop/CairoHandles.h"
#include "engine/ui/Theme.h"
#include "engine/ui/drawing/RichText.h"

namespace engine::Typesetter {
namespace {

using TextLayout = GObjectPtr<PangoLayout>;

constexpr std::size_t RememberedMeasures = 4000;
// A screen that opens brings a few dozen new texts, measured in its layout and drawn in the same frame.
constexpr std::size_t RememberedLayouts = 300;
// Pango looks up the fonts for each new size, which takes about a millisecond, and a screen brings many sizes, for
// texts shrink to fit. So every text is laid out at this one size, and its measures and outlines are scaled to its own.
// Letters are unhinted and not placed on whole pixels, so their shapes and places scale with the size.
constexpr float LayoutSize = 64;

int ToPango(float units) {
    return Truncate(static_cast<double>(units) * PANGO_SCALE);
}

float FromPango(int units) {
    return static_cast<float>(units) / PANGO_SCALE;
}

// How many times larger the text is than its layout. A text of less than a pixel is taken as one of a pixel, so that
// the sizes laid out stay within what the fonts can be made at: a run in it never shrinks below the smallest size.
float ZoomOf(const TextBlock& block) {
    constexpr float Least = 1 / LayoutSize;
    const float zoom = block.Size * block.Scale / LayoutSize;
    return std::isfinite(zoom) && zoom > Least ? zoom : Least;
}

// Pango's first font map starts a thread that initialises fontconfig, while the caller goes on to use fontconfig
// itself, and the two would build its configuration at once. Initialised here beforehand, fontconfig leaves that thread
// nothing to do, and every text, ours or an SVG's, is laid out with this one configuration and font map.
PangoFontMap* FontMap() {
    static PangoFontMap* const map = [] {
        if (!FcInit()) Log::Failure("Fontconfig cannot load the fonts");
        PangoFontMap* created = pango_cairo_font_map_new();
        if (PANGO_IS_FC_FONT_MAP(created)) {
            pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(created), FcConfigGetCurrent());
        }
        pango_cairo_font_map_set_default(PANGO_CAIRO_FONT_MAP(created));
        return created;
    }();
    return map;
}

PangoContext* Context() {
    static PangoContext* const context = [] {
        PangoContext* created = pango_font_map_create_context(FontMap());
        const std::unique_ptr<cairo_font_options_t, ReleaseWith<cairo_font_options_destroy>> options(
            cairo_font_options_create());
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(created, options.get());
        pango_context_set_round_glyph_positions(created, FALSE);
        pango_context_set_language(created, pango_language_from_string("en"));
        return created;
    }();
    return context;
}

void SetContent(PangoLayout* layout, const TextBlock& block) {
    const std::string valid = Strings::Encode(Strings::Decode(block.Content));
    const std::unique_ptr<PangoAttrList, ReleaseWith<pango_attr_list_unref>> attributes(pango_attr_list_new());
    std::string text;
    for (const TextRun& run : block.Rich ? ParseRichText(valid) : std::vector<TextRun>{{valid}}) {
        const auto add = [&](PangoAttribute* attribute) {
            attribute->start_index = static_cast<guint>(text.size());
            attribute->end_index = static_cast<guint>(text.size() + run.Content.size());
            pango_attr_list_insert(attributes.get(), attribute);
        };
        const auto wide = [](float channel) { return static_cast<guint16>(channel * 0xFFFF); };
        if (run.Bold) add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
        if (run.Italic) add(pango_attr_style_new(PANGO_STYLE_ITALIC));
        if (run.Size) {
            add(pango_attr_size_new_absolute(
                ToPango(std::max(*run.Size * block.Scale, SmallestTextSize) / ZoomOf(block))));
        }
        if (run.Tint) {
            add(pango_attr_foreground_new(wide(run.Tint->R), wide(run.Tint->G), wide(run.Tint->B)));
            add(pango_attr_foreground_alpha_new(wide(run.Tint->A)));
        }
        text += run.Content;
    }
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    pango_layout_set_attributes(layout, attributes.get());
}

void SetFont(PangoLayout* layout, const TextBlock& block) {
    const std::unique_ptr<PangoFontDescription, ReleaseWith<pango_font_description_free>> font(
        pango_font_description_new());
    pango_font_description_set_family(font.get(), block.Face.Family.c_str());
    pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(block.Face.Weight));
    pango_font_description_set_absolute_size(font.get(), ToPango(LayoutSize));
    pango_layout_set_font_description(layout, font.get());
}

TextLayout LayOut(const TextBlock& block) {
    constexpr PangoAlignment Alignments[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    TextLayout owner(pango_layout_new(Context()));
    PangoLayout* layout = owner.get();
    SetFont(layout, block);
    SetContent(layout, block);
    pango_layout_set_alignment(layout, Alignments[static_cast<int>(block.Alignment)]);
    pango_layout_set_spacing(layout, ToPango(LayoutSize * (block.LineSpacing - 1)));
    if (block.WrapWidth > 0) pango_layout_set_width(layout, ToPango(block.WrapWidth / ZoomOf(block)));
    if (block.LineLimit > 0) {
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
        // Pango counts a limit in lines for each paragraph, so it is given as a height.
        PangoRectangle line;
        pango_layout_line_get_extents(pango_layout_get_line_readonly(layout, 0), nullptr, &line);
        const int pitch = line.height + pango_layout_get_spacing(layout);
        pango_layout_set_height(layout, pitch * block.LineLimit + pitch / 4);
    }
    return owner;
}

PangoRectangle ExtentOf(PangoLayout* layout) {
    PangoRectangle extent;
    pango_layout_get_extents(layout, nullptr, &extent);
    return extent;
}

// Paragraphs beyond the height are dropped without an ellipsis.
bool LeavesTextOut(PangoLayout* layout) {
    const PangoLayoutLine* last = pango_layout_get_line_readonly(layout, pango_layout_get_line_count(layout) - 1);
    const std::string_view text = pango_layout_get_text(layout);
    return pango_layout_is_ellipsized(layout) || !Strings::Trim(text.substr(last->start_index + last->length)).empty();
}

// The blocks laid out lately, so that a text is drawn from the layout that measured it rather than laid out again.
Cache<TextBlock, TextLayout>& Layouts() {
    static Cache<TextBlock, TextLayout> layouts{RememberedLayouts};
    return layouts;
}

// What a block's layout depends on. The layout is made at one size, so that of a text without a width to wrap in or
// sizes of its own is the same at every size and scale: a number shown at several sizes, or a text shrinking to fit
// its line, is laid out once.
TextBlock LayoutKeyOf(const TextBlock& block) {
    if (block.WrapWidth > 0 || (block.Rich && block.Content.find("<size") != std::string::npos)) return block;
    TextBlock key = block;
    key.Size = LayoutSize;
    key.Scale = 1;
    return key;
}

// The layout lasts until the next call.
PangoLayout* LaidOut(const TextBlock& block) {
    const TextBlock key = LayoutKeyOf(block);
    const auto layOut = [&] { return LayOut(key); };
    return Layouts().Get(key, layOut, [](const TextLayout&) { return 1; }).get();
}

// Remembers its answers, since fitting a text asks the same questions again and again.
class PangoMeasurer final : public TextMeasurer {
public:
    TextMetrics Measure(const TextBlock& block) override {
        const auto measure = [&] {
            PangoLayout* layout = LaidOut(block);
            const PangoRectangle extent = ExtentOf(layout);
            const float zoom = ZoomOf(block);
            return TextMetrics{{FromPango(extent.width) * zoom, FromPango(extent.height) * zoom},
                               pango_layout_get_line_count(layout),
                               LeavesTextOut(layout)};
        };
        return _known.Get(block, measure, [](const TextMetrics&) { return 1; });
    }

private:
    Cache<TextBlock, TextMetrics> _known{RememberedMeasures};
};

// The icon font turns a name that it knows into one square glyph.
void CheckIconName(const TextBlock& block, float width) {
    static const Font iconFont = Theme::GetFont("icons");
    if (block.Face == iconFont && width > block.Size * 1.5f) {
        Log::Failure(fmt::format("The icon font has no \"{}\"", block.Content));
    }
}

Color ColorOf(const PangoItem& run, Color color) {
    const auto share = [](int channel) { return static_cast<float>(channel) / 0xFFFF; };
    for (const GSList* node = run.analysis.extra_attrs; node; node = node->next) {
        auto* attribute = static_cast<PangoAttribute*>(node->data);
        if (attribute->klass->type == PANGO_ATTR_FOREGROUND) {
            const PangoColor tint = pango_attribute_as_color(attribute)->color;
            color = {share(tint.red), share(tint.green), share(tint.blue), color.A};
        } else if (attribute->klass->type == PANGO_ATTR_FOREGROUND_ALPHA) {
            color.A = share(pango_attribute_as_int(attribute)->value);
        }
    }
    return color;
}

// Moves to where a run begins, at `x` and `baseline` in a layout `zoom` times larger, and returns with that scale set
// within a saved state. Cairo's own text drawing moves every letter to a whole pixel, which spaces small text unevenly;
// here only the baseline is moved.
void MoveToRun(cairo_t* cairo, double x, double baseline, float zoom) {
    cairo_save(cairo);
    cairo_scale(cairo, zoom, zoom);
    double y = baseline;
    cairo_user_to_device(cairo, &x, &y);
    y = std::round(y);
    cairo_device_to_user(cairo, &x, &y);
    cairo_move_to(cairo, x, y);
}

// Cairo keeps only a few of the font files that Pango's fonts come from open, and closes one that no thread holds when
// it needs another; but it reads whether a file is held without the file's own lock, so it may close one that another
// thread is reading. It never closes a file that it was given open. So the letters are traced from such files, each
// opened here once, and Cairo lets one thread at a time read each.
struct FileFace {
    std::string File;
    int Index = 0;
    unsigned Synthesis = 0;
    // Whether to leave out the bitmaps that some fonts hold for some sizes, as the font's settings may say.
    bool WithoutBitmaps = false;

    auto operator<=>(const FileFace&) const = default;
};

// Under the font lock. None for a file that cannot be opened.
cairo_font_face_t* OpenFace(const FileFace& key) {
    // Kept to the end, as Cairo's fonts may outlive anything of ours that would close them.
    static auto& opened = *new std::map<FileFace, cairo_font_face_t*>;
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) Log::Failure("FreeType cannot start");
        return made;
    }();
    const auto [known, added] = opened.try_emplace(key, nullptr);
    if (!added || !library) return known->second;
    FT_Face face = nullptr;
    if (FT_New_Face(library, key.File.c_str(), key.Index, &face) != 0) {
        Log::Failure(fmt::format("FreeType cannot open {}", key.File));
        return nullptr;
    }
    cairo_font_face_t* made = cairo_ft_font_face_create_for_ft_face(face, key.WithoutBitmaps ? FT_LOAD_NO_BITMAP : 0);
    if (cairo_font_face_status(made) != CAIRO_STATUS_SUCCESS) {
        Log::Failure(fmt::format("Cairo cannot use {}", key.File));
        cairo_font_face_destroy(made);
        FT_Done_Face(face);
        return nullptr;
    }
    cairo_ft_font_face_set_synthesize(made, key.Synthesis);
    known->second = made;
    return made;
}

using FontOptions = std::unique_ptr<cairo_font_options_t, ReleaseWith<cairo_font_options_destroy>>;

// A font of Pango's as the letters of its runs are traced: its file as opened here, at its size and with its options.
struct TracingFont {
    cairo_font_face_t* Face = nullptr;
    cairo_matrix_t Matrix{};
    FontOptions Options;
};

// Under the font lock. None for a font that is not drawn from a file, whose runs Pango traces itself. The font lasts
// until the next call.
const TracingFont* TracingFontOf(PangoFont* font) {
    // Each font is held, so that its address names it alone while it is known. Kept to the end with the faces.
    static auto& known = *new std::map<PangoFont*, std::pair<GObjectPtr<PangoFont>, std::optional<TracingFont>>>;
    // Pango makes a font for each size that a part of a text has of its own.
    constexpr std::size_t MostKnown = 256;
    if (const auto found = known.find(font); found != known.end()) {
        return found->second.second ? &*found->second.second : nullptr;
    }
    if (known.size() >= MostKnown) known.clear();
    auto& [held, tracing] = known[font];
    held.reset(PANGO_FONT(g_object_ref(font)));
    cairo_scaled_font_t* scaled =
        PANGO_IS_CAIRO_FONT(font) ? pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)) : nullptr;
    if (!scaled || !PANGO_IS_FC_FONT(font) || cairo_scaled_font_get_type(scaled) != CAIRO_FONT_TYPE_FT) return nullptr;
    FcPattern* pattern = pango_fc_font_get_pattern(PANGO_FC_FONT(font));
    FcChar8* file = nullptr;
    int index = 0;
    FcBool bitmaps = FcTrue;
    if (FcPatternGetString(pattern, FC_FILE, 0, &file) != FcResultMatch) return nullptr;
    FcPatternGetInteger(pattern, FC_INDEX, 0, &index);
    FcPatternGetBool(pattern, FC_EMBEDDED_BITMAP, 0, &bitmaps);
    cairo_font_face_t* face =
        OpenFace({.File = reinterpret_cast<const char*>(file),
                  .Index = index,
                  .Synthesis = cairo_ft_font_face_get_synthesize(cairo_scaled_font_get_font_face(scaled)),
                  .WithoutBitmaps = !bitmaps});
    if (!face) return nullptr;
    TracingFont& made = tracing.emplace(TracingFont{.Face = face, .Options = FontOptions(cairo_font_options_create())});
    cairo_scaled_font_get_font_matrix(scaled, &made.Matrix);
    cairo_scaled_font_get_font_options(scaled, made.Options.get());
    return &made;
}

// Pango's units as the layout's, exactly.
double Exactly(int units) {
    return static_cast<double>(units) / PANGO_SCALE;
}

// A run of a layout as found under the font lock: its letters, from the run's origin in the layout's units, and the
// font to trace them in, a copy of a tracing font's; or, where Pango draws letters of its own, such as the boxes of
// those that a font lacks, the run traced whole by Pango, on a context of its own.
struct Run {
    Color Fill;
    double X = 0;
    double Baseline = 0;
    cairo_font_face_t* Face = nullptr;
    cairo_matrix_t FontMatrix{};
    FontOptions Options;
    std::vector<cairo_glyph_t> Letters;
    CairoContext Traced;
};

// The rows of a drawing that a run must reach to be traced, in its units, and how far its letters' ink may stray.
struct Rows {
    double Top = 0;
    double Bottom = 0;
    double Reach = 0;
};

// Under the font lock, with `cairo` as the text is drawn. Only the runs that reach the rows, when they are given.
std::vector<Run> RunsOf(PangoLayout* layout, Color fill, float zoom, cairo_t* cairo, std::optional<Rows> rows = {}) {
    std::vector<Run> runs;
    const std::unique_ptr<PangoLayoutIter, ReleaseWith<pango_layout_iter_free>> place(pango_layout_get_iter(layout));
    do {
        const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(place.get());
        if (!run) continue;
        PangoRectangle ink;
        PangoRectangle extent;
        pango_layout_iter_get_run_extents(place.get(), &ink, &extent);
        if (rows && (Exactly(ink.y + ink.height) * zoom + rows->Reach < rows->Top ||
                     Exactly(ink.y) * zoom - rows->Reach > rows->Bottom))
            continue;
        Run& found = runs.emplace_back(Run{.Fill = ColorOf(*run->item, fill),
                                           .X = Exactly(extent.x),
                                           .Baseline = Exactly(pango_layout_iter_get_baseline(place.get()))});
        const std::span glyphs(run->glyphs->glyphs, static_cast<std::size_t>(run->glyphs->num_glyphs));
        const auto drawnByPango = [](const PangoGlyphInfo& glyph) {
            return (glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG) && glyph.glyph != PANGO_GLYPH_EMPTY &&
                   glyph.glyph != (0x20 | PANGO_GLYPH_UNKNOWN_FLAG);
        };
        const TracingFont* font = run->item->analysis.font && !std::ranges::any_of(glyphs, drawnByPango)
                                      ? TracingFontOf(run->item->analysis.font)
                                      : nullptr;
        if (!font) {
            // The context draws on the same pixels with the same matrix, so its outline is copied as it would be
            // from the text's own.
            found.Traced.reset(cairo_create(cairo_get_target(cairo)));
            cairo_matrix_t matrix;
            cairo_get_matrix(cairo, &matrix);
            cairo_set_matrix(found.Traced.get(), &matrix);
            MoveToRun(found.Traced.get(), found.X, found.Baseline, zoom);
            pango_cairo_glyph_string_path(found.Traced.get(), run->item->analysis.font, run->glyphs);
            cairo_restore(found.Traced.get());
            continue;
        }
        found.Face = font->Face;
        found.FontMatrix = font->Matrix;
        found.Options.reset(cairo_font_options_copy(font->Options.get()));
        // Placed as Pango places them.
        int x = 0;
        for (const PangoGlyphInfo& glyph : glyphs) {
            if (!(glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG) && glyph.glyph != PANGO_GLYPH_EMPTY) {
                found.Letters.push_back(
                    {glyph.glyph, Exactly(x + glyph.geometry.x_offset), Exactly(glyph.geometry.y_offset)});
            }
            x += glyph.geometry.width;
        }
    } while (pango_layout_iter_next_run(place.get()));
    return runs;
}

using Path = std::unique_ptr<cairo_path_t, ReleaseWith<cairo_path_destroy>>;

// Makes the run's letters the path of `cairo`, which draws with the matrix that they were found with, and leaves it
// without a font. On any thread.
void Trace(cairo_t* cairo, const Run& run, float zoom) {
    cairo_new_path(cairo);
    if (run.Traced) {
        const Path traced(cairo_copy_path(run.Traced.get()));
        cairo_append_path(cairo, traced.get());
        return;
    }
    MoveToRun(cairo, run.X, run.Baseline, zoom);
    double x = 0;
    double y = 0;
    cairo_get_current_point(cairo, &x, &y);
    std::vector<cairo_glyph_t> letters = run.Letters;
    for (cairo_glyph_t& letter : letters) letter.x += x, letter.y += y;
    cairo_set_font_face(cairo, run.Face);
    cairo_set_font_matrix(cairo, &run.FontMatrix);
    cairo_set_font_options(cairo, run.Options.get());
    cairo_glyph_path(cairo, letters.data(), static_cast<int>(letters.size()));
    cairo_restore(cairo);
}

// A font as Cairo keeps its letters' outlines: one for each size in pixels, which is the window's scale times the zoom.
struct FontAtSize {
    Font Face;
    double Scale = 1;
    float Zoom = 1;

    auto operator<=>(const FontAtSize&) const = default;
};

// The fonts at the sizes that texts have been drawn at, and those of them whose common letters are still to be made.
// A screen's first frame brings many new texts, mostly in fonts and sizes seen before, and the letters of a font at a
// size that were made ahead cost little then. Kept under the font lock.
struct Warming {
    std::set<FontAtSize> Seen;
    std::deque<FontAtSize> Due;
    // The first of them's line of letters, laid out, and how far along it they are made, in pixels.
    TextLayout Line;
    double MadeTo = 0;
};

Warming& Warmed() {
    static Warming warming;
    return warming;
}

// Texts of the theme's own sizes are the ones that come again, while those that shrink to fit take sizes of their own;
// so only the former's fonts and sizes are warmed, and no more of them than Cairo keeps well. The icon font's glyphs
// come from names, and a Chinese text's from a font that Pango falls back on, so only the other fonts are warmed.
void NoteSize(const TextBlock& block, const cairo_matrix_t& matrix, float zoom) {
    constexpr std::size_t MostWarmed = 64;
    static const Font iconFont = Theme::GetFont("icons");
    const bool plainScale =
        matrix.xx > 0 && std::isfinite(matrix.xx) && matrix.yy == matrix.xx && matrix.xy == 0 && matrix.yx == 0;
    if (!plainScale || block.Face == iconFont || block.Scale != 1 || block.Size != std::round(block.Size) ||
        Warmed().Seen.size() >= MostWarmed)
        return;
    const FontAtSize font{block.Face, matrix.xx, zoom};
    if (Warmed().Seen.insert(font).second) Warmed().Due.push_back(font);
}

}  // namespace

std::mutex& FontLock() {
    static std::mutex lock;
    return lock;
}

void LoadFonts() {
    FontMap();
}

void Install() {
    LoadFonts();
    TextMeasurer::Install(std::make_unique<PangoMeasurer>());
    // Finding each font of the theme, and opening its files for tracing, takes a while: better before the first frame
    // than in it. As texts are laid out at one size, no text has to wait for its fonts afterwards.
    static const bool found = [] {
        const CairoSurface target(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
        const CairoContext tracing(cairo_create(target.get()));
        const std::scoped_lock hold(FontLock());
        for (const Font& font : Theme::Fonts()) {
            const TextLayout layout = LayOut({.Content = "Ag<b>Ag</b><i>Ag<b>Ag</b></i>", .Face = font});
            RunsOf(layout.get(), {}, 1, tracing.get());
        }
        return true;
    }();
    (void)found;
}

void Draw(cairo_t* cairo, const figures::Caption& caption) {
    // The letters are found under the lock, and traced and painted outside it.
    const TextBlock& block = caption.Block;
    const float zoom = ZoomOf(block);
    std::vector<Run> found;
    {
        const std::scoped_lock hold(FontLock());
        PangoLayout* layout = LaidOut(block);
        const PangoRectangle extent = ExtentOf(layout);
        CheckIconName(block, FromPango(extent.width) * zoom);
        cairo_translate(cairo, -FromPango(extent.x) * zoom,
                        block.Face.Drop * block.Size * block.Scale - FromPango(extent.y) * zoom);
        cairo_matrix_t matrix;
        cairo_get_matrix(cairo, &matrix);
        NoteSize(block, matrix, zoom);
        // Drawn in bands, a text leaves out the runs that cannot reach the rows being drawn.
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;
        cairo_clip_extents(cairo, &left, &top, &right, &bottom);
        found = RunsOf(layout, caption.Fill, zoom, cairo, Rows{top, bottom, caption.Overhang()});
    }
    if (caption.OutlineWidth <= 0) {
        for (const Run& run : found) {
            Trace(cairo, run, zoom);
            SetSource(cairo, run.Fill);
            cairo_fill(cairo);
        }
        return;
    }
    // The outline goes under the letters of every run.
    std::vector<Path> outlines;
    for (const Run& run : found) {
        Trace(cairo, run, zoom);
        outlines.emplace_back(cairo_copy_path(cairo));
    }
    cairo_new_path(cairo);
    SetSource(cairo, caption.OutlineColor);
    cairo_set_line_width(cairo, caption.OutlineWidth * 2);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    for (const Path& outline : outlines) {
        cairo_append_path(cairo, outline.get());
        cairo_stroke(cairo);
    }
    for (std::size_t at = 0; at < found.size(); ++at) {
        cairo_append_path(cairo, outlines[at].get());
        SetSource(cairo, found[at].Fill);
        cairo_fill(cairo);
    }
}

void WarmUp(std::chrono::steady_clock::time_point until) {
    static const TextBlock letters{
        .Content =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.,:;!?'\"()[]{}<>/\\|-_+=*&%$#@^~`·…’",
        .Rich = false};
    const std::scoped_lock hold(FontLock());
    Warming& warming = Warmed();
    const auto inTime = [&] { return std::chrono::steady_clock::now() < until; };
    while (!warming.Due.empty() && inTime()) {
        const FontAtSize font = warming.Due.front();
        // Traced as a text in it would be, for Cairo to make the same font and keep the outlines. Cairo leaves out
        // the letters that lie more than ten times their size off the pixels, so the line is traced a stretch at a
        // time; a large font's letters take several frames, and a frame goes on from the stretch where the last
        // stopped.
        if (!warming.Line) {
            TextBlock block = letters;
            block.Face = font.Face;
            warming.Line = LayOut(block);
        }
        PangoLayout* const layout = warming.Line.get();
        const double size = LayoutSize * font.Zoom * font.Scale;
        const double width = FromPango(ExtentOf(layout).width) * font.Zoom * font.Scale;
        const CairoSurface target(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
        // The line is kept laid out, so each call with time left traces on from where the last stopped.
        for (; warming.MadeTo < width && inTime(); warming.MadeTo += 8 * size) {
            const CairoContext tracing(cairo_create(target.get()));
            cairo_translate(tracing.get(), -warming.MadeTo, 0);
            cairo_scale(tracing.get(), font.Scale, font.Scale);
            for (const Run& run : RunsOf(layout, {}, font.Zoom, tracing.get())) Trace(tracing.get(), run, font.Zoom);
        }
        if (warming.MadeTo < width) return;
        warming.Due.pop_front();
        warming.Line.reset();
        warming.MadeTo = 0;
    }
}

std::unique_lock<std::mutex> LockFonts() {
    return std::unique_lock(FontLock());
}

bool IsOneColor(const figures::Caption& caption) {
    if (caption.OutlineWidth > 0) return false;
    // Only a colour tag gives letters a colour of their own.
    const std::string& content = caption.Block.Content;
    return !caption.Block.Rich || content.find("<color") == std::string::npos ||
           std::ranges::none_of(ParseRichText(content), [](const TextRun& run) { return run.Tint.has_value(); });
}

}  // namespace engine::Typesetter
