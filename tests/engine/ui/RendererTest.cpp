#include "engine/desktop/Renderer.h"

#include <chrono>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <span>
#include <thread>

#include "WidgetsTest.h"
#include "engine/Numbers.h"
#include "engine/desktop/ImageMemory.h"
#include "engine/desktop/ItemDrawer.h"
#include "engine/desktop/PicturePainter.h"
#include "engine/desktop/Rasters.h"
#include "engine/desktop/Typesetter.h"
#include "engine/ui/Theme.h"
#include "engine/ui/drawing/DisplayList.h"
#include "gallery/Gallery.h"

using namespace engine;

namespace {

using RendererTest = WidgetsTest;

std::uint32_t PixelAt(const Renderer& renderer, int x, int y) {
    return renderer.Pixels()[y * renderer.Size().Width + x] & 0xFFFFFF;
}

// Smoothed edges may differ by a shade from one drawing to the next.
int CountDifferences(const Renderer& a, const Renderer& b) {
    int count = 0;
    for (int i = 0; i < a.Size().Width * a.Size().Height; ++i) {
        const auto green = [i](const Renderer& renderer) { return static_cast<int>(renderer.Pixels()[i] >> 8 & 0xFF); };
        count += std::abs(green(a) - green(b)) > 16;
    }
    return count;
}

int CountUnequalPixels(const Renderer& a, const Renderer& b) {
    int count = 0;
    for (int i = 0; i < a.Size().Width * a.Size().Height; ++i)
        count += (a.Pixels()[i] & 0xFFFFFF) != (b.Pixels()[i] & 0xFFFFFF);
    return count;
}

constexpr bool Exactly = true;

// Against the same scene drawn from nothing.
int DifferencesFromNothing(const Renderer& renderer, bool exactly = false) {
    Renderer fresh(renderer.Size());
    fresh.Draw();
    return exactly ? CountUnequalPixels(renderer, fresh) : CountDifferences(renderer, fresh);
}

TEST_F(RendererTest, DrawsOnlyWhatChangesAndLeavesNoTrace) {
    constexpr PixelSize Size{500, 777};
    Renderer renderer(Size);
    auto& page = Gallery::Open();
    Player.Wait(0.1);
    renderer.Draw();
    Player.Wait(1);
    EXPECT_TRUE(renderer.Draw().IsEmpty());

    page.statusText->SetText("Åg");
    EXPECT_LT(renderer.Draw().Size().Y, 40);

    const std::function<void()> changes[] = {
        [&] { page.list->SetOffset(333); },
        [&] { page.helpBtn->GetRect().SetRotation(20); },
        [&] { page.helpBtn->SetActive(false); },
        [&] { page.staminaBar->SetFillAmount(0.1f); },
        [&] {
            page.radar->DrawPolygon(6, {1, 1, 0, 1, 1, 1});
        },
        [&] { Player.Tap("positionChoice"); },
        [&] { Player.Tap("Option#3"); },
    };
    for (const auto& change : changes) {
        change();
        EXPECT_FALSE(renderer.Draw().IsEmpty());
        EXPECT_EQ(DifferencesFromNothing(renderer), 0) << &change - changes;
    }
}

// While a panel moves over a screen that stays, the screen is copied rather than drawn again; yet what changes on it
// shows at once, as in a picture drawn from nothing.
TEST_F(RendererTest, APanelMovesOverAScreenThatFollowsItsChanges) {
    constexpr PixelSize Size{450, 800};
    Build(R"(<Box>
        <Box name="ground" anchor="fill" bg="#203040"/>
        <Column>
            <Text name="title" h="80" size="40">Standings</Text>
            <Box h="200" bg="#405060" radius="20"/>
            <Text h="80" size="30" color="#FFAA00">Cedar Bears</Text>
        </Column>
        <Box name="panel" w="300" h="300" bg="#E0E0E0" radius="30"><Text size="40" color="#000000">Shop</Text></Box>
    </Box>)");
    Rect& panel = At<Image>("panel").GetRect();
    Renderer renderer(Size);
    renderer.Draw();
    for (int frame = 1; frame < 12; ++frame) {
        panel.SetAnchoredPosition({static_cast<float>(frame * 37 % 200), static_cast<float>(frame * -51)});
        if (frame == 5) At<Text>("title").SetText("Leaders");
        if (frame == 7) panel.SetScale(0.7f);
        if (frame == 9) At<Image>("ground").SetColor(Color{0.1f, 0.5f, 0.2f, 1});
        EXPECT_FALSE(renderer.Draw().IsEmpty());
        EXPECT_EQ(DifferencesFromNothing(renderer), 0) << frame;
    }
}

// A frame draws only the parts that changed, however far apart, and what comes or goes among many items, or over
// and under a shade that covers the screen, leaves the picture as if drawn from nothing.
TEST_F(RendererTest, ChangesApartAndUnderAShadeShowAsIfDrawnFromNothing) {
    constexpr PixelSize Size{450, 800};
    Build(R"(<Box>
        <Box anchor="fill" bg="#203040"/>
        <Column>
            <Text name="top" h="60" size="30">Standings</Text>
            <Box name="card" h="120" bg="#405060" radius="20"/>
            <Text name="middle" h="60" size="30" color="#FFAA00">Cedar Bears</Text>
            <Box h="120" bg="#506070" radius="20"/>
            <Box h="120" bg="#607080"/>
            <Text name="bottom" h="60" size="30">Harbor Gulls</Text>
        </Column>
        <Box name="shade" anchor="fill" bg="#000000"/>
        <Box name="panel" w="300" h="200" bg="#E0E0E0" radius="30"><Text size="40" color="#000000">Shop</Text></Box>
    </Box>)");
    Image& shade = At<Image>("shade");
    Image& panel = At<Image>("panel");
    shade.SetAlpha(0);
    panel.SetActive(false);
    Renderer renderer(Size);
    renderer.Draw();

    const std::function<void()> changes[] = {
        [&] {
            At<Text>("top").SetText("Leaders");
            At<Text>("bottom").SetText("Pine Owls");
        },
        [&] { At<Image>("card").SetActive(false); },
        [&] { At<Image>("card").SetActive(true); },
        [&] { shade.SetAlpha(0.2f); },
        [&] { shade.SetAlpha(0.4f); },
        [&] { panel.SetActive(true); },
        [&] { panel.GetRect().SetScale(0.8f); },
        [&] { At<Text>("middle").SetText("River Cats"); },
        [&] { panel.GetRect().SetScale(1); },
        [&] { shade.SetAlpha(0.5f); },
        [&] { panel.SetActive(false); },
    };
    for (const auto& change : changes) {
        change();
        EXPECT_FALSE(renderer.Draw().IsEmpty()) << &change - changes;
        EXPECT_EQ(DifferencesFromNothing(renderer, Exactly), 0) << &change - changes;
    }
}

// Many changes at once, scattered over the screen or all in a row, are drawn as a few boxes that still hold them all.
TEST_F(RendererTest, ManyChangesAtOnceLeaveNoTrace) {
    constexpr PixelSize Size{450, 800};
    std::string boxes;
    for (int i = 0; i < 120; ++i) {
        boxes += fmt::format(R"(<Box name="b{}" x="{}" y="{}" w="30" h="30" bg="#405060"/>)", i, i % 10 * 70 - 320,
                             i / 10 * 100 - 560);
    }
    Build(fmt::format(R"(<Box><Box anchor="fill" bg="#203040"/>{}</Box>)", boxes));
    Renderer renderer(Size);
    renderer.Draw();
    const auto recolor = [&](int every, Color color) {
        for (int i = 0; i < 120; i += every) At<Image>(fmt::format("b{}", i)).SetColor(color);
    };
    const std::function<void()> changes[] = {
        [&] {
            recolor(7, Color{0.9f, 0.2f, 0.2f, 1});
        },  // scattered, more boxes than are kept apart
        [&] {
            recolor(1, Color{0.2f, 0.9f, 0.2f, 1});
        },  // everything, past the search for items that came or went
        [&] {
            for (int i = 3; i < 120; i += 11) At<Image>(fmt::format("b{}", i)).SetActive(false);
        },
    };
    for (const auto& change : changes) {
        change();
        EXPECT_FALSE(renderer.Draw().IsEmpty());
        EXPECT_EQ(DifferencesFromNothing(renderer, Exactly), 0) << &change - changes;
    }
}

// A shade larger than the screen, scaled with its panel, looks the same at every scale: it stays the same item, and
// is drawn no more while the panel grows over it.
TEST_F(RendererTest, AShadeThatScalesWithItsPanelStaysTheSame) {
    constexpr PixelSize Size{450, 800};
    Build(R"(<Box>
        <Text h="80" size="40">Standings</Text>
        <Box name="panel" w="300" h="300">
            <Box name="shade" w="3000" h="3000" bg="#000000"/>
            <Box w="200" h="100" bg="#E0E0E0" radius="20"/>
        </Box>
    </Box>)");
    At<Image>("shade").SetAlpha(0.6f);
    Rect& panel = At("panel");
    Renderer renderer(Size);
    renderer.Draw();
    const auto before = DisplayList::Capture().Items();
    panel.SetScale(0.8f);
    const auto after = DisplayList::Capture().Items();
    ASSERT_EQ(before.size(), after.size());
    const auto shade = std::ranges::find_if(before, [](const DrawItem& item) { return item.Alpha < 1; });
    ASSERT_NE(shade, before.end());
    const auto at = shade - before.begin();
    EXPECT_EQ(*shade, after[at]);
    EXPECT_NE(before[at + 1], after[at + 1]);
    EXPECT_FALSE(renderer.Draw().IsEmpty());
    EXPECT_EQ(DifferencesFromNothing(renderer), 0);
}

// A large gradient is worked out once and then copied, with the pixels of Cairo's own gradient.
TEST_F(RendererTest, ALargeGradientKeepsThePixelsOfCairosOwn) {
    constexpr PixelSize Size{720, 1280};
    Build(R"(<Box anchor="fill" bg="#1B3470" bg-bottom="#0B1426"/>)");
    Renderer renderer(Size);
    renderer.Draw();

    const CairoSurface expected(cairo_image_surface_create(CAIRO_FORMAT_RGB24, Size.Width, Size.Height));
    const CairoContext cairo(cairo_create(expected.get()));
    const CairoPattern gradient(cairo_pattern_create_linear(0, 0, 0, Size.Height));
    for (const auto& [at, color] : {std::pair{0., *Color::Parse("#1B3470")}, std::pair{1., *Color::Parse("#0B1426")}})
        cairo_pattern_add_color_stop_rgba(gradient.get(), at, color.R, color.G, color.B, color.A);
    cairo_set_source(cairo.get(), gradient.get());
    cairo_paint(cairo.get());
    cairo_surface_flush(expected.get());
    const auto* wanted = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(expected.get()));
    int differing = 0;
    for (int i = 0; i < Size.Width * Size.Height; ++i)
        differing += (renderer.Pixels()[i] & 0xFFFFFF) != (wanted[i] & 0xFFFFFF);
    EXPECT_EQ(differing, 0);
}

// A gradient of one colour looks as that colour's plain fill, whether kept or not: with round corners and a border, at
// rest or fading.
TEST_F(RendererTest, AKeptGradientLooksAsAPlainFill) {
    constexpr PixelSize Size{720, 1280};
    const auto draw = [&](std::string_view bottom, float alpha) {
        Build(fmt::format(R"(<Box bg="#000000"><Box name="card" w="400" h="400" bg="#2040C0" {} radius="24"
            border="#C02020" border-width="10"/></Box>)",
                          bottom));
        At<Image>("card").SetAlpha(alpha);
        auto renderer = std::make_unique<Renderer>(Size);
        renderer->Draw();
        return renderer;
    };
    for (const float alpha : {1.f, 0.5f}) {
        const auto plain = draw("", alpha);
        const auto gradient = draw(R"(bg-bottom="#2040C0")", alpha);
        EXPECT_EQ(CountUnequalPixels(*plain, *gradient), 0) << alpha;
    }
}

// What is faded out is drawn ahead, from frames with nothing to draw, and shows as if drawn when it shows: whether
// finished, begun, or drawn again at a new brightness.
TEST_F(RendererTest, WhatFadesInShowsAsIfDrawnThen) {
    // Large enough for the picture to take several bands.
    constexpr PixelSize Size{1440, 2560};
    Build(R"(<Column bg="#203040">
        <Text name="title" h="80" size="40" color="#FFAA00">Cedar Bears</Text>
        <Text name="tinted" h="80" size="30" outline="#000000">Harbor Gulls</Text>
        <Image name="badge" h="600" w="400" sprite="Sprites/WindowIcon"/>
    </Column>)");
    At<Text>("tinted").SetText("Harbor <color=#00FF00>Gulls</color>");
    const std::vector<Graphic*> fading{&At<Text>("title"), &At<Text>("tinted"), &At<Image>("badge")};
    for (Graphic* graphic : fading) graphic->SetAlpha(0);
    Renderer renderer(Size);
    renderer.Draw();
    EXPECT_TRUE(renderer.Draw().IsEmpty());
    At<Image>("badge").GetMaterial().SetFloat("_Brightness", 0.5f);
    EXPECT_TRUE(renderer.Draw().IsEmpty());
    for (Graphic* graphic : fading) graphic->SetAlpha(1);
    EXPECT_FALSE(renderer.Draw().IsEmpty());
    EXPECT_EQ(DifferencesFromNothing(renderer), 0);
}

TEST_F(RendererTest, FillsMaterialsAndClippingShowInThePixels) {
    Build(R"(<Column bg="black">
        <Image name="bar" h="100" color="#FF0000" fill="0.25" fill-from="right"/>
        <Image name="sprite" h="100" fit="stretch"/>
        <Box h="100" w="100" clip="true" radius="full"><Box bg="#00FF00"/></Box>
        <Image name="shade" anchor="fill" material="Materials/Hole" hole-radius="1500" color="#0000FF"/>
    </Column>)");
    auto& sprite = At<Image>("sprite");
    sprite.SetSprite(Sprite::FromBytes(
        "red",
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"><rect width="4" height="4" fill="red"/></svg>)"));
    Renderer renderer;
    const auto drawnAt = [&](int x, int y) {
        renderer.Draw();
        return PixelAt(renderer, x, y);
    };
    EXPECT_EQ(drawnAt(530, 50), 0u);
    EXPECT_EQ(drawnAt(550, 50), 0xFF0000u);
    EXPECT_EQ(drawnAt(360, 250), 0x00FF00u);
    EXPECT_EQ(drawnAt(315, 205), 0u);

    EXPECT_EQ(drawnAt(700, 150), 0xFF0000u);
    sprite.GetMaterial().SetFloat("_Brightness", 0.2f);
    EXPECT_EQ(drawnAt(700, 150), 0x330000u);
    sprite.SetMaterial("Materials/Grey");
    EXPECT_EQ(drawnAt(700, 150), 0x4C4C4Cu);

    auto& hole = At<Image>("shade").GetMaterial();
    hole.SetFloat("_Radius", 30);
    hole.SetVector("_Center", {0, 390});
    EXPECT_EQ(drawnAt(360, 250), 0x00FF00u);
    EXPECT_EQ(drawnAt(360, 290), 0x0000FFu);
}

// Texts of one colour are kept as their coverage alone, and take their colour, tone and alpha when drawn.
TEST_F(RendererTest, TextsShowInTheirOwnColours) {
    Build(R"(<Column bg="black">
        <Text name="plain" h="100" size="80" color="#FF0000">HHHH</Text>
        <Text name="tinted" h="100" size="80" color="#FF0000"/>
        <Text name="outlined" h="100" size="80" color="#0000FF" outline="#FFFFFF" outline-width="4">HHHH</Text>
    </Column>)");
    At<Text>("tinted").SetText("HH<color=#00FF00>HH</color>");
    Renderer renderer;
    renderer.Draw();
    const auto count = [&](int top, std::uint32_t color) {
        int found = 0;
        for (int y = top; y < top + 100; ++y) {
            for (int x = 0; x < renderer.Size().Width; ++x) found += PixelAt(renderer, x, y) == color;
        }
        return found;
    };
    EXPECT_GT(count(0, 0xFF0000), 500);
    EXPECT_EQ(count(0, 0xFFFFFF), 0);
    EXPECT_GT(count(100, 0xFF0000), 250);
    EXPECT_GT(count(100, 0x00FF00), 250);
    EXPECT_GT(count(200, 0x0000FF), 250);
    EXPECT_GT(count(200, 0xFFFFFF), 100);

    At<Text>("plain").SetColor(Color{0, 0, 1, 1});
    At<Text>("plain").SetAlpha(0.2f);
    renderer.Draw();
    EXPECT_EQ(count(0, 0xFF0000), 0);
    EXPECT_GT(count(0, 0x000033), 500);
}

// Texts are laid out at one size and scaled to their own. At every size the letters must lie where they were measured,
// keep their proportions and break into the same lines, and an outline must keep its own width.
TEST_F(RendererTest, ATextOfAnySizeIsItsShapeScaled) {
    constexpr float Scales[] = {0.75f, 1.3125f, 2.25f, 4.04f};
    constexpr float Size = 24;
    constexpr float OutlineWidth = 4;
    // Texts of no size, or of none that can be told, leave the fonts as they were for the texts that follow.
    for (const float nothing : {0.f, 0.001f, std::numeric_limits<float>::quiet_NaN()}) {
        TextMeasurer::Current().Measure({.Content = "<size=30>Cedar</size> Bears", .Size = nothing});
    }
    std::string rows;
    for (int i = 0; i < 4; ++i) {
        const std::string index = std::to_string(i);
        rows += R"(<Text name="plain)" + index + R"(" h="105">HHHH</Text>)" + R"(<Text name="outlined)" + index +
                R"(" h="105" outline="#FF0000" outline-width="4">HHHH</Text>)" + R"(<Text name="display)" + index +
                R"(" h="105" font="display" align="center">HHHH</Text>)";
    }
    Build(R"(<Column bg="black">)" + rows + "</Column>");
    for (int i = 0; i < 4; ++i) {
        for (const std::string name : {"plain", "outlined", "display"}) {
            At<Text>(name + std::to_string(i)).SetFontSize(Size * Scales[i]);
        }
    }
    Player.RunFrame();
    Renderer renderer;
    renderer.Draw();
    const auto inkIn = [&](const std::string& name) {
        const Box area = AreaOf(name);
        int left = renderer.Size().Width, top = renderer.Size().Height, right = 0, bottom = 0;
        for (int y = RoundToInt(area.Min.Y); y < RoundToInt(area.Max.Y); ++y) {
            for (int x = 0; x < renderer.Size().Width; ++x) {
                if (PixelAt(renderer, x, y) == 0) continue;
                left = std::min(left, x), right = std::max(right, x + 1);
                top = std::min(top, y), bottom = std::max(bottom, y + 1);
            }
        }
        const auto at = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };
        return Box{at(left, top), at(right, bottom)};
    };

    // The largest, whose ink is measured most finely.
    const Box largest = inkIn("plain3");
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(Scales[i]);
        const std::string index = std::to_string(i);
        const Text& text = At<Text>("plain" + index);
        const Box area = AreaOf("plain" + index);
        const Box ink = inkIn("plain" + index);
        EXPECT_NEAR(text.PreferredWidth() / Scales[i], At<Text>("plain3").PreferredWidth() / Scales[3], 0.1f);
        EXPECT_GE(ink.Min.X, area.Min.X);
        EXPECT_LE(ink.Max.X, area.Min.X + text.PreferredWidth() + 1);
        EXPECT_NEAR(ink.Size().X, largest.Size().X / Scales[3] * Scales[i], 1.5f);
        EXPECT_NEAR(ink.Size().Y, largest.Size().Y / Scales[3] * Scales[i], 1.5f);
        // Upright, as on the left the screen's edge cuts it.
        EXPECT_NEAR(inkIn("outlined" + index).Size().Y - ink.Size().Y, 2 * OutlineWidth, 1);

        // Centred, and lowered by a share of its size.
        const Text& display = At<Text>("display" + index);
        const Box displayArea = AreaOf("display" + index);
        const Box displayInk = inkIn("display" + index);
        const float middle = displayArea.Center().X;
        EXPECT_GE(displayInk.Min.X, middle - display.PreferredWidth() / 2 - 1);
        EXPECT_LE(displayInk.Max.X, middle + display.PreferredWidth() / 2 + 1);
        const auto lowered = [&](const std::string& name) { return inkIn(name).Center().Y - AreaOf(name).Center().Y; };
        EXPECT_NEAR(lowered("display" + index), lowered("display3") / Scales[3] * Scales[i], 1.5f);
    }

    const auto measure = [](float scale, int lineLimit = 0) {
        return TextMeasurer::Current().Measure({.Content = "Cedar Bears <size=30>beat</size> the <b>Harbor</b> Gulls "
                                                           "in the ninth inning, four to three, before a full house",
                                                .Size = Size,
                                                .Scale = scale,
                                                .LineSpacing = 1.12f,
                                                .WrapWidth = 10 * Size * scale,
                                                .LineLimit = lineLimit});
    };
    const TextMetrics wrapped = measure(1);
    ASSERT_GT(wrapped.Lines, 3);
    for (const float scale : Scales) {
        SCOPED_TRACE(scale);
        const TextMetrics metrics = measure(scale);
        EXPECT_EQ(metrics.Lines, wrapped.Lines);
        EXPECT_NEAR(metrics.Size.X / scale, wrapped.Size.X, 0.5f);
        EXPECT_NEAR(metrics.Size.Y / scale, wrapped.Size.Y, 0.5f);
        const TextMetrics cut = measure(scale, 2);
        EXPECT_EQ(cut.Lines, 2);
        EXPECT_TRUE(cut.Ellipsized);
    }
    // One layout serves a line at every size, except where a part of it has a size of its own.
    const auto sized = [](float size) {
        return TextMeasurer::Current().Measure({.Content = "<size=30>Cedar</size>", .Size = size}).Size.X;
    };
    EXPECT_NEAR(sized(Size), sized(2 * Size), 0.5f);
}

// Pango's font map is made by whichever text comes first, and must find fontconfig ready: here a picture's, with no
// widget measured before it. Made any earlier, it races Pango's own thread for the configuration, which the thread
// sanitizer's run of this test reports; any build checks that the letter is drawn.
TEST(PictureTest, ItsTextDrawnBeforeAnyOtherShows) {
    const auto sprite = Sprite::FromBytes("letter", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 40">
        <text x="2" y="36" font-family="Inter" font-weight="700" font-size="40">W</text></svg>)");
    Rasters rasters;
    cairo_surface_t* pixels = rasters.Of(figures::Picture{.Source = sprite}, {40, 40}, {}, 1).Pixels.get();
    cairo_surface_flush(pixels);
    const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(pixels));
    const int inked =
        static_cast<int>(std::count_if(data, data + 40 * 40, [](std::uint32_t pixel) { return pixel >> 24; }));
    EXPECT_GT(inked, 200);
}

std::vector<std::uint32_t> PixelsOf(const Raster& raster) {
    cairo_surface_t* pixels = raster.Pixels.get();
    cairo_surface_flush(pixels);
    const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(pixels));
    const auto count = cairo_image_surface_get_stride(pixels) / 4 * cairo_image_surface_get_height(pixels);
    return {data, data + count};
}

int DifferingPixels(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b) {
    if (a.size() != b.size()) return -1;
    return std::inner_product(a.begin(), a.end(), b.begin(), 0, std::plus(), std::not_equal_to());
}

// A picture drawn ahead, on threads of its own, has the pixels of one drawn when it is first asked for, whether it is
// asked for while it is being drawn, once it is done, or among others to be drawn at once. Gradients show a difference
// by a level where the rows were split otherwise.
TEST(PictureTest, DrawnAheadItIsAsIfDrawnAtOnce) {
    const auto sprite = Sprite::FromBytes("dusk", R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 720 1280">
        <defs>
            <linearGradient id="sky" x2="0" y2="1"><stop stop-color="#10204A"/><stop offset="1" stop-color="#3B1426"/>
            </linearGradient>
            <radialGradient id="glow"><stop stop-color="#FFF6DA" stop-opacity=".45"/>
                <stop offset="1" stop-color="#FFF6DA" stop-opacity="0"/></radialGradient>
        </defs>
        <rect width="720" height="1280" fill="url(#sky)"/>
        <circle cx="170" cy="390" r="360" fill="url(#glow)"/>
        <g opacity=".8"><circle cx="550" cy="900" r="300" fill="url(#glow)"/></g></svg>)svg");
    const figures::Picture picture{.Source = sprite, .Tint = Color{1, 0.9f, 0.8f, 1}};
    constexpr Vec2 Size{720, 1280};
    // Four bands at this scale.
    constexpr float Scale = 1;
    const std::vector<DrawItem> fading{{.What = picture, .Size = Size}};
    const auto asked = PixelsOf(Rasters().Of(picture, Size, {}, Scale));
    const auto differing = [&](Rasters& rasters) {
        return DifferingPixels(PixelsOf(rasters.Of(picture, Size, {}, Scale)), asked);
    };
    constexpr auto NoWait = Rasters::TimePoint::min();
    {
        Rasters rasters;
        EXPECT_TRUE(rasters.DrawAhead(fading, Scale, Rasters::TimePoint::max()));
        EXPECT_EQ(differing(rasters), 0) << "waited for";
    }
    // Asked for after a while, so that the threads have drawn none, some or all of the bands: the rest are drawn here.
    // One about to show is drawn on more threads, in the same bands.
    for (const std::size_t soon : {0, 1}) {
        for (const int milliseconds : {0, 2, 5, 9, 14, 30}) {
            Rasters rasters;
            EXPECT_FALSE(rasters.DrawAhead(fading, Scale, NoWait, soon));
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
            EXPECT_EQ(differing(rasters), 0)
                << "asked for while it is drawn, after " << milliseconds << " ms, " << soon << " soon";
        }
    }
    {
        // Begun for later, and then about to show: drawn on by more threads.
        Rasters rasters;
        rasters.DrawAhead(fading, Scale, NoWait);
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        EXPECT_TRUE(rasters.DrawAhead(fading, Scale, Rasters::TimePoint::max(), 1));
        EXPECT_EQ(differing(rasters), 0) << "wanted sooner";
    }
    {
        // Given up when no longer wanted, then wanted again; and left drawing when the rasters go.
        Rasters rasters;
        rasters.DrawAhead(fading, Scale, NoWait);
        int frames = 0;
        while (!rasters.DrawAhead({}, Scale, NoWait) && ++frames < 10'000)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_FALSE(rasters.DrawAhead(fading, Scale, NoWait));
        EXPECT_EQ(differing(rasters), 0) << "given up and wanted again";
        Rasters().DrawAhead(fading, Scale, NoWait);
    }
    {
        // Wanted again before it was given up: drawn on from where it stopped.
        Rasters rasters;
        rasters.DrawAhead(fading, Scale, NoWait);
        rasters.DrawAhead({}, Scale, NoWait);
        EXPECT_TRUE(rasters.DrawAhead(fading, Scale, Rasters::TimePoint::max()));
        EXPECT_EQ(differing(rasters), 0) << "wanted again at once";
    }
    {
        Rasters rasters;
        int frames = 0;
        while (!rasters.DrawAhead(fading, Scale, NoWait) && ++frames < 10'000)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_TRUE(rasters.DrawAhead(fading, Scale, NoWait));
        EXPECT_EQ(differing(rasters), 0) << "asked for once done";
    }
    {
        Rasters rasters;
        rasters.DrawAhead(fading, Scale, NoWait);
        const DrawItem* item = fading.data();
        rasters.DrawAll(std::span(&item, 1), Scale);
        EXPECT_EQ(differing(rasters), 0) << "drawn with others";
    }
}

// A picture's reader is kept to draw it again, at another size or with others on the workers: such a drawing has the
// pixels of one read anew, and each picture gets its own reader back.
TEST(PictureTest, DrawnAgainWithItsReaderItIsAsIfReadAnew) {
    constexpr std::string_view Badge = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
        <clipPath id="outline"><circle cx="50" cy="50" r="46"/></clipPath><circle cx="50" cy="50" r="46" fill="{}"/>
        <g clip-path="url(#outline)" fill="#F3F5FA" opacity=".2"><rect x="50" width="50" height="100"/></g></svg>)svg";
    const auto badge = [&](const char* name, const char* ground) {
        return figures::Picture{.Source = Sprite::FromBytes(name, fmt::format(fmt::runtime(Badge), ground))};
    };
    const figures::Picture blue = badge("blue", "#3D6BC4");
    const figures::Picture red = badge("red", "#B3261E");
    constexpr float Scale = 1;
    for (const Vec2 size : {Vec2{40, 40}, Vec2{100, 100}, Vec2{160, 1800}}) {
        SCOPED_TRACE(size.Y);
        Rasters rasters;
        const std::vector<DrawItem> items{{.What = blue, .Size = size}, {.What = red, .Size = size}};
        const std::vector<const DrawItem*> both{&items[0], &items[1]};
        rasters.DrawAll(both, Scale);
        for (const auto& [picture, name] : {std::pair{blue, "blue"}, std::pair{red, "red"}}) {
            // Another sprite of the same bytes has no reader kept.
            const figures::Picture anew = badge(name, name == std::string_view("blue") ? "#3D6BC4" : "#B3261E");
            EXPECT_EQ(DifferingPixels(PixelsOf(rasters.Of(picture, size, {}, Scale)),
                                      PixelsOf(Rasters().Of(anew, size, {}, Scale))),
                      0)
                << name;
        }
    }
}

// Texts and pictures drawn all at once, those without letters on the workers, have the pixels of the same drawn one
// after the other: wrapped, styled, outlined, in Chinese, and pictures of many bands with and without a letter.
TEST_F(RendererTest, WhatTheWorkersDrawIsAsIfDrawnHere) {
    constexpr float Scale = 2;
    const auto sprite = Sprite::FromBytes("badge", R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 400 400">
        <radialGradient id="glow"><stop stop-color="#FFB627"/><stop offset="1" stop-color="#1FEDFF"/></radialGradient>
        <circle cx="200" cy="200" r="200" fill="url(#glow)"/>
        <text x="80" y="320" font-family="Bebas Neue" font-size="320">W</text></svg>)svg");
    const auto glow = Sprite::FromBytes("glow", R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 400 400">
        <radialGradient id="fade"><stop stop-color="#FFF6DA"/><stop offset="1" stop-opacity="0"/></radialGradient>
        <circle cx="200" cy="200" r="200" fill="url(#fade)"/></svg>)svg");
    const TextBlock wrapped{.Content = "Welcome to <b>Stonebridge</b> <i>Sparrows</i>, rookie!", .WrapWidth = 160};
    const std::vector<DrawItem> items{
        {.What = figures::Caption{.Block = wrapped, .Fill = Color::White}, .Size = {160, 120}},
        {.What = figures::Caption{.Block = {.Content = "SIGNED", .Face = Theme::GetFont("display"), .Size = 60},
                                  .Fill = Color::White,
                                  .OutlineWidth = 3,
                                  .OutlineColor = *Color::Parse("#FFB627")},
         .Size = {200, 70}},
        {.What =
             figures::Caption{.Block = {.Content = "石桥麻雀 <color=#20E825>Sparrows</color>"}, .Fill = Color::White},
         .Size = {260, 30}},
        {.What = figures::Picture{.Source = sprite, .Tint = Color::White}, .Size = {400, 400}},
        {.What = figures::Picture{.Source = glow, .Tint = Color::White}, .Size = {300, 300}},
    };
    std::vector<const DrawItem*> all;
    for (const DrawItem& item : items) all.push_back(&item);

    Rasters here;
    Rasters workers;
    workers.DrawAll(all, Scale);
    for (const DrawItem& item : items) {
        const auto pixels = [&](Rasters& rasters) {
            if (const auto* caption = std::get_if<figures::Caption>(&item.What))
                return PixelsOf(rasters.Of(*caption, item.Size, {}, Scale));
            return PixelsOf(rasters.Of(std::get<figures::Picture>(item.What), item.Size, {}, Scale));
        };
        const auto mine = pixels(here);
        EXPECT_GT(std::ranges::count_if(mine, [](std::uint32_t pixel) { return pixel != 0; }), 500);
        EXPECT_EQ(DifferingPixels(pixels(workers), mine), 0) << &item - items.data();
    }
}

// A tall text is drawn in bands of rows, each tracing only the lines that reach it: outlined or not, it has the pixels
// of the same text traced and painted whole.
TEST_F(RendererTest, ATallTextDrawnInBandsIsAsIfDrawnWhole) {
    constexpr float Scale = 2;
    const TextBlock paragraph{.Content =
                                  "The <b>Harbor Gulls</b> took the series in seven, and <i>Rowan Tesk</i> was "
                                  "named its most valuable player after three home runs in the last two games.",
                              .Size = 26,
                              .WrapWidth = 300};
    for (const float outline : {0.f, 3.f}) {
        SCOPED_TRACE(outline);
        const figures::Caption caption{.Block = paragraph,
                                       .Fill = Color::White,
                                       .OutlineWidth = outline,
                                       .OutlineColor = *Color::Parse("#FFB627")};
        const Vec2 size = TextMeasurer::Current().Measure(paragraph).Size;
        ASSERT_GT(size.Y * Scale, 300);
        Rasters rasters;
        const Raster& banded = rasters.Of(caption, size, {}, Scale);
        cairo_surface_t* pixels = banded.Pixels.get();
        const Raster whole{CreateImage(cairo_image_surface_get_format(pixels), cairo_image_surface_get_width(pixels),
                                       cairo_image_surface_get_height(pixels))};
        {
            const CairoContext cairo(cairo_create(whole.Pixels.get()));
            cairo_translate(cairo.get(), banded.Margin, banded.Margin);
            cairo_scale(cairo.get(), Scale, Scale);
            Typesetter::Draw(cairo.get(), caption);
        }
        if (!banded.IsMask) ASSERT_EQ(outline, 3.f) << "only an outlined text has colours of its own";
        const auto drawn = PixelsOf(whole);
        EXPECT_GT(std::ranges::count_if(drawn, [](std::uint32_t pixel) { return pixel != 0; }), 2000);
        EXPECT_EQ(DifferingPixels(PixelsOf(banded), drawn), 0);
    }
}

// Cairo keeps only a few font files open and closes one to open another. Texts in more files than that, each weight of
// the text font upright and slanted, drawn on the workers at once, have the pixels of the same drawn one by one.
TEST_F(RendererTest, TextsInManyFontFilesDrawnAtOnceAreAsIfDrawnHere) {
    constexpr float Scale = 1.25f;
    std::vector<DrawItem> items;
    for (int round = 0; round < 3; ++round) {
        for (int weight = 100; weight <= 900; weight += 100) {
            const float size = 14.f + static_cast<float>(weight) / 50 + static_cast<float>(round) * 7.5f;
            items.push_back({.What = figures::Caption{.Block = {.Content = "Granite <i>Foxes</i> 20-12",
                                                                .Face = {.Family = "Inter", .Weight = weight},
                                                                .Size = size},
                                                      .Fill = Color::White},
                             .Size = {12 * size, 1.5f * size}});
        }
    }
    std::vector<const DrawItem*> all;
    for (const DrawItem& item : items) all.push_back(&item);
    Rasters workers;
    workers.DrawAll(all, Scale);
    Rasters here;
    for (const DrawItem& item : items) {
        const auto& caption = std::get<figures::Caption>(item.What);
        const auto mine = PixelsOf(here.Of(caption, item.Size, {}, Scale));
        EXPECT_GT(std::ranges::count_if(mine, [](std::uint32_t pixel) { return pixel != 0; }), 100);
        EXPECT_EQ(DifferingPixels(PixelsOf(workers.Of(caption, item.Size, {}, Scale)), mine), 0)
            << caption.Block.Face.Weight << " at " << caption.Block.Size;
    }
}

// The letters made ahead, in the fonts and at the sizes of the texts drawn, draw those texts and others as before.
TEST_F(RendererTest, LettersMadeAheadChangeNoText) {
    constexpr float Scale = 1.5f;
    const std::vector<std::pair<figures::Caption, Vec2>> captions{
        {{.Block = {.Content = "Welcome to <b>Stonebridge</b>, rookie!", .Size = 30}, .Fill = Color::White}, {600, 50}},
        {{.Block = {.Content = "SIGNED 2024", .Face = Theme::GetFont("display"), .Size = 44},
          .Fill = Color::White,
          .OutlineWidth = 3,
          .OutlineColor = *Color::Parse("#FFB627")},
         {300, 60}},
        {{.Block = {.Content = "Quick zephyrs blow, vexing daft Jim", .Size = 21, .WrapWidth = 200},
          .Fill = *Color::Parse("#A6B1CA")},
         {200, 60}},
    };
    Rasters before;
    std::vector<std::vector<std::uint32_t>> drawn;
    for (const auto& [caption, size] : captions) drawn.push_back(PixelsOf(before.Of(caption, size, {}, Scale)));
    // Partly in slices shorter than a font takes, as frames with little time to spare make them.
    for (int slice = 0; slice < 20; ++slice)
        Typesetter::WarmUp(std::chrono::steady_clock::now() + std::chrono::microseconds(50));
    Typesetter::WarmUp(std::chrono::steady_clock::time_point::max());
    Rasters after;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const auto& [caption, size] = captions[i];
        EXPECT_EQ(DifferingPixels(PixelsOf(after.Of(caption, size, {}, Scale)), drawn[i]), 0) << i;
    }
}

// The texts to come are drawn ahead while there is time, and kept as if drawn when they are asked for.
TEST_F(RendererTest, TextsDrawnAheadAreAsIfDrawnWhenAskedFor) {
    constexpr float Scale = 1.5f;
    constexpr Vec2 Size{600, 50};
    const figures::Caption caption{.Block = {.Content = "Welcome to <b>Stonebridge</b>, rookie!", .Size = 30},
                                   .Fill = Color::White};
    const std::vector<DrawItem> coming{{.What = caption, .Size = Size}};
    Rasters rasters;
    EXPECT_FALSE(rasters.DrawAhead(coming, Scale, Rasters::TimePoint::min())) << "no time";
    EXPECT_TRUE(rasters.DrawAhead(coming, Scale, Rasters::TimePoint::max()));
    EXPECT_TRUE(rasters.DrawAhead(coming, Scale, Rasters::TimePoint::min())) << "kept";
    EXPECT_EQ(DifferingPixels(PixelsOf(rasters.Of(caption, Size, {}, Scale)),
                              PixelsOf(Rasters().Of(caption, Size, {}, Scale))),
              0);
}

// A turned picture is drawn within the circle that its pixels reach, which for a square goes out to its corners.
TEST(PictureTest, ATurnedPictureShowsWhole) {
    const auto sprite = Sprite::FromBytes("square", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">
        <rect width="10" height="10" fill="#FFFFFF"/></svg>)");
    constexpr int Side = 400;
    const CairoSurface target(cairo_image_surface_create(CAIRO_FORMAT_RGB24, Side, Side));
    Rasters rasters;
    for (const float turn : {0.f, 0.3f, 0.785f, 1.2f}) {
        const CairoContext cairo(cairo_create(target.get()));
        cairo_set_source_rgb(cairo.get(), 0, 0, 0);
        cairo_paint(cairo.get());
        const Vec2 x{std::cos(turn), std::sin(turn)};
        const DrawItem item{.What = figures::Picture{.Source = sprite, .Tint = Color::White},
                            .Size = {200, 200},
                            .ScreenFromArea = {x, {-x.Y, x.X}, {200 - 100 * (x.X - x.Y), 200 - 100 * (x.Y + x.X)}},
                            .Reach = {{0, 0}, {Side, Side}}};
        const auto raster = RasterFor(item, 1, rasters);
        ASSERT_TRUE(raster);
        DrawWithCairo(cairo.get(), item, 1, &*raster);
        cairo_surface_flush(target.get());
        const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(target.get()));
        const auto lit =
            std::count_if(data, data + Side * Side, [](std::uint32_t pixel) { return (pixel & 0xFF) > 127; });
        EXPECT_NEAR(lit, 200 * 200, 400) << turn;
    }
}

// A turned or scaled picture is painted on a loop of the renderer's own, which is to give Cairo's pixels: in bands of
// rows on surfaces of their own as the workers draw them, over an opaque target and a translucent one, clipped, faded,
// and with the picture's edges, gradients and rays under the filter.
TEST(PictureTest, ATurnedPictureHasCairosPixels) {
    const auto sprite = Sprite::FromBytes("rays", R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 120 120">
        <radialGradient id="glow"><stop stop-color="#FFF6DA"/><stop offset="1" stop-color="#FFB627" stop-opacity="0"/>
        </radialGradient>
        <circle cx="60" cy="60" r="58" fill="url(#glow)"/>
        <path d="M60 60 L118 50 L118 70 Z M60 60 L10 2 L2 10 Z M60 60 L40 118 L56 118 Z" fill="#1FEDFF" opacity=".7"/>
        <rect x="52" y="52" width="16" height="16" fill="#20E825"/></svg>)svg");
    Rasters rasters;
    const Raster& picture = rasters.Of(figures::Picture{.Source = sprite, .Tint = Color::White}, {120, 120}, {}, 1);
    cairo_surface_t* pixels = picture.Pixels.get();
    cairo_surface_flush(pixels);
    ASSERT_GT(picture.Reach, 50);
    cairo_matrix_t placement;
    cairo_matrix_init_translate(&placement, picture.Margin, picture.Margin);

    constexpr int Side = 240;
    struct Case {
        float Turn, Scale, Alpha;
        int Bands;
        Box Clip;
        cairo_format_t Format;
    };
    const Box whole{{0, 0}, {Side, Side}};
    const Box part{{37, 60}, {171, 133}};
    const std::vector<Case> cases{
        {0.3f, 1, 1, 1, whole, CAIRO_FORMAT_RGB24},    {0.785f, 1, 1, 4, whole, CAIRO_FORMAT_RGB24},
        {2.5f, 1.7f, 1, 7, whole, CAIRO_FORMAT_RGB24}, {-1.2f, 0.6f, 1, 3, part, CAIRO_FORMAT_RGB24},
        {0, 1.4f, 1, 2, whole, CAIRO_FORMAT_RGB24},    {0, 0.45f, 0.5f, 1, part, CAIRO_FORMAT_RGB24},
        {1.1f, 1, 0.5f, 5, whole, CAIRO_FORMAT_RGB24}, {4, 1.3f, 0.13f, 3, part, CAIRO_FORMAT_RGB24},
        {0.3f, 1, 1, 1, whole, CAIRO_FORMAT_ARGB32},   {3.3f, 0.8f, 0.7f, 6, whole, CAIRO_FORMAT_ARGB32},
        {0, 1, 0.9f, 2, part, CAIRO_FORMAT_ARGB32},    {5.9f, 1.9f, 0.31f, 4, part, CAIRO_FORMAT_ARGB32},
    };
    for (const Case& each : cases) {
        const auto [turn, scale, alpha, bands, clip, format] = each;
        const auto at = &each - cases.data();
        // Over a gradient, so that what lies beneath shows through.
        const auto target = [&] {
            CairoSurface surface(cairo_image_surface_create(format, Side, Side));
            const CairoContext cairo(cairo_create(surface.get()));
            const CairoPattern ground(cairo_pattern_create_linear(0, 0, Side, Side / 3.));
            cairo_pattern_add_color_stop_rgba(ground.get(), 0, 0.05, 0.1, 0.3, 1);
            cairo_pattern_add_color_stop_rgba(ground.get(), 1, 0.8, 0.3, 0.1, 0.4);
            cairo_set_source(cairo.get(), ground.get());
            cairo_paint(cairo.get());
            return surface;
        };
        const Vec2 x = Vec2{std::cos(turn), std::sin(turn)} * scale;
        // The picture's middle a fraction of a pixel off the target's.
        const cairo_matrix_t turned{
            x.X, x.Y, -x.Y, x.X, Side / 2. + 0.37 - 60 * (x.X - x.Y), Side / 2. - 0.21 - 60 * (x.Y + x.X)};
        const auto enter = [&](cairo_t* cairo, const Box& within) {
            cairo_rectangle(cairo, within.Min.X, within.Min.Y, within.Size().X, within.Size().Y);
            cairo_clip(cairo);
            cairo_set_matrix(cairo, &turned);
        };

        const CairoSurface cairos = target();
        {
            const CairoContext cairo(cairo_create(cairos.get()));
            enter(cairo.get(), clip);
            const CairoPattern pattern(cairo_pattern_create_for_surface(pixels));
            cairo_pattern_set_matrix(pattern.get(), &placement);
            cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_BILINEAR);
            cairo_set_source(cairo.get(), pattern.get());
            cairo_paint_with_alpha(cairo.get(), alpha);
        }
        const CairoSurface ours = target();
        for (int band = 0; band < bands; ++band) {
            const int top = band * Side / bands;
            const int bottom = (band + 1) * Side / bands;
            const CairoSurface rows = RowsOf(ours.get(), top, bottom);
            const CairoContext cairo(cairo_create(rows.get()));
            enter(cairo.get(), clip.Intersection({{0, static_cast<float>(top)}, {Side, static_cast<float>(bottom)}}));
            ASSERT_TRUE(PaintPicture(cairo.get(), pixels, placement, alpha, picture.Reach)) << at;
        }

        cairo_surface_flush(cairos.get());
        cairo_surface_flush(ours.get());
        const auto* expected = reinterpret_cast<const std::uint8_t*>(cairo_image_surface_get_data(cairos.get()));
        const auto* painted = reinterpret_cast<const std::uint8_t*>(cairo_image_surface_get_data(ours.get()));
        const CairoSurface ground = target();
        const auto* beneath = reinterpret_cast<const std::uint8_t*>(cairo_image_surface_get_data(ground.get()));
        int worst = 0, differing = 0, shown = 0;
        for (int i = 0; i < Side * Side * 4; ++i) {
            const int difference = std::abs(expected[i] - painted[i]);
            worst = std::max(worst, difference);
            differing += difference > 0;
            shown += expected[i] != beneath[i];
        }
        // Cairo works out the places in the picture with less precision, which moves a filter's weight by a step
        // here and there: a level or two, or three at a sharp edge in a shrunk picture.
        EXPECT_LE(worst, 3) << at;
        EXPECT_LT(differing, shown / 100) << at;
        EXPECT_GT(shown, 5000) << at;
    }
}

// Where the clip is not of whole rectangles, Cairo paints the picture.
TEST(PictureTest, ARoundClipIsLeftToCairo) {
    const CairoSurface picture(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 20, 20));
    const CairoSurface target(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 40, 40));
    const CairoContext cairo(cairo_create(target.get()));
    cairo_arc(cairo.get(), 20, 20, 10, 0, 7);
    cairo_clip(cairo.get());
    cairo_rotate(cairo.get(), 0.2);
    cairo_matrix_t identity;
    cairo_matrix_init_identity(&identity);
    EXPECT_FALSE(PaintPicture(cairo.get(), picture.get(), identity, 1));
}

// A picture a pixel wide or high, all but upright, has no pixel whose filter lies wholly inside it: each is read with
// its edges checked, and comes out as Cairo paints it. The picture's memory ends at its last pixel, so a read past it
// is caught by the address sanitizer.
TEST(PictureTest, APictureAPixelWideIsReadWithinItself) {
    for (const auto& [width, height] : {std::pair{64, 1}, std::pair{1, 64}}) {
        const CairoSurface picture(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
        {
            const CairoContext cairo(cairo_create(picture.get()));
            cairo_set_source_rgba(cairo.get(), 0.9, 0.6, 0.1, 0.8);
            cairo_paint(cairo.get());
        }
        cairo_surface_flush(picture.get());
        for (const double turn : {0.001, -0.001}) {
            const auto paint = [&](bool ours) {
                CairoSurface target(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 80, 80));
                const CairoContext cairo(cairo_create(target.get()));
                cairo_translate(cairo.get(), 8, 8);
                cairo_rotate(cairo.get(), turn);
                cairo_matrix_t identity;
                cairo_matrix_init_identity(&identity);
                if (ours) {
                    EXPECT_TRUE(PaintPicture(cairo.get(), picture.get(), identity, 1));
                } else {
                    const CairoPattern pattern(cairo_pattern_create_for_surface(picture.get()));
                    cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_BILINEAR);
                    cairo_set_source(cairo.get(), pattern.get());
                    cairo_paint(cairo.get());
                }
                cairo_surface_flush(target.get());
                return target;
            };
            const CairoSurface ours = paint(true);
            const CairoSurface cairos = paint(false);
            const auto* a = cairo_image_surface_get_data(ours.get());
            const auto* b = cairo_image_surface_get_data(cairos.get());
            int worst = 0;
            for (int at = 0; at < cairo_image_surface_get_stride(ours.get()) * 80; ++at)
                worst = std::max(worst, std::abs(a[at] - b[at]));
            EXPECT_LE(worst, 3) << width << "x" << height << " turned " << turn;
        }
    }
}

TEST_F(RendererTest, AMissingSpriteOrIconCountsAsAFailure) {
    Build(R"(<Row><Image sprite="Sprites/Nothing"/><Icon>no_such_icon</Icon><Icon>settings</Icon></Row>)");
    Renderer().Draw();
    EXPECT_EQ(TakeFailures(), 2);
}

}  // namespace
