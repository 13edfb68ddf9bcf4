// The build's sprites carry the outlines of their letters instead of <text>; they must draw as the letters did.

#include <cstdlib>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>
#include <librsvg/rsvg.h>

#include "engine/Files.h"
#include "engine/Resources.h"
#include "engine/TemporaryFolder.h"
#include "engine/desktop/CairoHandles.h"
#include "engine/desktop/Typesetter.h"
#include "sprites/Cutter.h"
#include "sprites/Letters.h"

using namespace engine;

namespace {

using sprites::SpriteCutter;

// The premultiplied pixels of the picture drawn by librsvg, as the game draws it, `width` pixels wide.
std::vector<std::uint32_t> Draw(const std::string& svg, int width, int height) {
    Typesetter::LoadFonts();
    const GObjectPtr<RsvgHandle> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr));
    EXPECT_TRUE(handle);
    const CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    {
        const CairoContext cairo(cairo_create(surface.get()));
        const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
        EXPECT_TRUE(handle && rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, nullptr));
    }
    cairo_surface_flush(surface.get());
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int row = 0; row < height; ++row) {
        std::memcpy(&pixels[static_cast<std::size_t>(row) * width],
                    cairo_image_surface_get_data(surface.get()) + static_cast<std::ptrdiff_t>(row) * stride,
                    static_cast<std::size_t>(width) * sizeof(std::uint32_t));
    }
    return pixels;
}

// Pixels of which a channel differs by more than 2%, as `compare -fuzz 2%` would count them.
int CountDifferences(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    int count = 0;
    for (std::size_t at = 0; at < a.size(); ++at) {
        bool differs = false;
        for (int shift = 0; shift < 32; shift += 8) {
            const int one = static_cast<int>(a[at] >> shift & 0xFF);
            const int other = static_cast<int>(b[at] >> shift & 0xFF);
            differs |= std::abs(one - other) > 5;
        }
        count += differs;
    }
    return count;
}

// The one sprite of a family, from two lines of a recipe, as the cutter writes it with its letters or their outlines.
std::string Cut(const std::string& family, const std::string& sprite, SpriteCutter::Letters letters) {
    const auto stencils = Resources::Find("Sprites/Stencils/badge.svg")->parent_path();
    const TemporaryFolder output;
    SpriteCutter cutter(stencils, output.Path(), letters);
    cutter.Follow(family);
    cutter.Follow(sprite);
    const auto folder = family.substr(0, family.find(' '));
    const auto name = sprite.substr(0, sprite.find(' '));
    return Files::Read(output.Path() / folder / (name + ".svg")).value_or("");
}

void ExpectOutlinesDrawAsLetters(const std::string& family, const std::string& sprite, int width, int height) {
    const std::string lettered = Cut(family, sprite, SpriteCutter::Letters::Keep);
    const std::string outlined = Cut(family, sprite, SpriteCutter::Letters::Outline);
    ASSERT_NE(lettered.find("<text"), std::string::npos) << sprite;
    EXPECT_EQ(outlined.find("<text"), std::string::npos) << sprite;
    EXPECT_NE(outlined.find("<path d=\"M"), std::string::npos) << sprite;
    for (const double scale : {0.36, 1.04, 3.0}) {
        const int w = static_cast<int>(width * scale);
        const int h = static_cast<int>(height * scale);
        EXPECT_LE(CountDifferences(Draw(lettered, w, h), Draw(outlined, w, h)), 2) << sprite << " at " << w;
    }
}

TEST(SpriteLettersTest, BadgeLetterDrawsAsTheFontDid) {
    const std::string family = "Badges/ stencil=@badge pattern=@pattern-sash";
    ExpectOutlinesDrawAsLetters(family, "S letter=S shape=@shape-shield ground=#14532D ink=#F2C230", 100, 100);
    // The comparison sees the letter: without it, the badge is another picture.
    const auto blank =
        Cut(family, "S letter= shape=@shape-shield ground=#14532D ink=#F2C230", SpriteCutter::Letters::Keep);
    const auto outlined =
        Cut(family, "S letter=S shape=@shape-shield ground=#14532D ink=#F2C230", SpriteCutter::Letters::Outline);
    EXPECT_GT(CountDifferences(Draw(blank, 104, 104), Draw(outlined, 104, 104)), 300);
}

TEST(SpriteLettersTest, IconGlyphsDrawAsTheFontDid) {
    ExpectOutlinesDrawAsLetters("Icons/ stencil=@glyph", "plus glyph=add ink=#A6B1CA", 96, 96);
    // Three glyphs, two of them faint.
    ExpectOutlinesDrawAsLetters("Events/ stencil=@event ground=#1B3470",
                                "gear glyph=sports_baseball left=payments right=trending_up ink=#20E825", 560, 260);
}

// The path keeps what the text had besides its letters, and fills as librsvg filled the letters.
TEST(SpriteLettersTest, PathKeepsTheTextsAttributes) {
    const std::string outlined = sprites::OutlineLetters(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><g fill-rule="evenodd" font-size="8">)"
        R"(<text id="a" x="5" y="8" font-family="Bebas Neue" fill="#123456" opacity=".4">A</text><text y="1" )"
        R"(font-family="Bebas Neue"> </text></g></svg>)");
    EXPECT_NE(outlined.find(R"(" id="a" fill="#123456" opacity=".4" fill-rule="nonzero"/></g>)"), std::string::npos)
        << outlined;
    EXPECT_EQ(outlined.find("<text"), std::string::npos) << outlined;
    EXPECT_EQ(outlined.find("font-family"), std::string::npos) << outlined;
    // What would be laid out otherwise than the picture means is refused: a tspan, spacing, a marker, a text that is
    // used elsewhere, and a font that is not installed, for which another would stand in.
    for (const char* refused : {
             R"(<svg><text font-family="Inter">a<tspan>b</tspan></text></svg>)",
             R"(<svg><text font-family="Inter" letter-spacing="2">ab</text></svg>)",
             R"x(<svg><g marker-mid="url(#m)"><text font-family="Inter">ab</text></g></svg>)x",
             R"(<svg><defs><text id="t" font-family="Inter">ab</text></defs></svg>)",
             R"(<svg><text font-family="No Such Face">ab</text></svg>)",
         }) {
        EXPECT_THROW(sprites::OutlineLetters(refused), std::runtime_error) << refused;
    }
}

}  // namespace
