/*
 * Runs a Window on SDL's dummy video driver, feeds it SDL events or signals, and checks what
 * reaches the widgets, what the window's surface shows and how the loop ends. Events wait in SDL's
 * queue until a frame or Run takes them. The fixture's constructor picks the driver, since that
 * must happen before a test makes its Window.
 */
#include "engine/desktop/Window.h"

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <functional>

#include <SDL.h>

#include "engine/Application.h"
#include "engine/FrameLoop.h"
#include "gallery/Gallery.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class WindowTest : public EngineTest {
protected:
    WindowTest() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

    static constexpr PixelSize Size{1000, 640};

    // SDL copies the event into its queue, so the address of a parameter is enough.
    static void Push(SDL_Event event) { SDL_PushEvent(&event); }

    // Goes from world to screen to window pixels, the reverse of an event's way in. It holds only
    // while the window has the fixture's Size.
    static SDL_Point PixelOf(const Widget& widget) {
        const Vec2 pixel = Letterbox(Size).ToPixel(ScreenFromWorld.Apply(widget.GetRect().WorldPosition()));
        return {static_cast<int>(pixel.X), static_cast<int>(pixel.Y)};
    }
};

TEST_F(WindowTest, EventsReachTheWidgetsThroughTheLetterbox) {
    Window window(Size);
    auto& page = Gallery::Open();
    window.RunFrame();

    const SDL_Point field = PixelOf(*page.nameField);
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        Push({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = field.x, .y = field.y}});
    }
    // The click gets a frame of its own, so the field has the focus before the typing arrives.
    window.RunFrame();
    SDL_SetClipboardText(" Marsh\n");
    Push({.text = {.type = SDL_TEXTINPUT, .text = "Teoo"}});
    Push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_BACKSPACE}}});
    // Backspace makes "Teoo" into "Teo"; the paste then adds " Marsh" with its space but without
    // its line break.
    Push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v, .mod = KMOD_LCTRL}}});
    const SDL_Point list = PixelOf(*page.list);
    Push({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -1, .mouseX = list.x, .mouseY = list.y}});
    Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    // Run returns because of this event, after handling those queued ahead of it.
    Push({.type = SDL_QUIT});
    window.Run();

    EXPECT_EQ(page.nameField->GetText(), "Teo Marsh");
    EXPECT_GT(page.list->Offset(), 0);
    EXPECT_FALSE(Application::HasFocus());
}

TEST_F(WindowTest, ASidewaysSwipeMovesOnlyAViewThatRunsSideways) {
    Window window(Size);
    for (const bool horizontal : {false, true}) {
        auto& view = ScrollView::AddTo(Rect::Create("View", nullptr).GetObject(), horizontal);
        // As large sideways as upright, so only the view's own direction decides whether it moves.
        Rect::Create("Item", &view.Content().GetObject()).SetSize({3000, 3000});
        const SDL_Point middle = PixelOf(view);
        Push({.wheel = {.type = SDL_MOUSEWHEEL, .preciseX = 1, .mouseX = middle.x, .mouseY = middle.y}});
        window.RunFrame();
        EXPECT_EQ(view.Offset() > 0, horizontal);
    }
}

TEST_F(WindowTest, OfABurstOfMovesOnlyTheLastIsFollowed) {
    Window window(Size);
    auto& page = Gallery::Open();
    window.RunFrame();
    int steps = 0;
    page.list->OnScrolled.Add([&] { ++steps; });

    const SDL_Point start = PixelOf(*page.list);
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = start.x, .y = start.y}});
    for (int up = 1; up <= 50; ++up) Push({.motion = {.type = SDL_MOUSEMOTION, .x = start.x, .y = start.y - up}});
    window.RunFrame();

    // The 50 window pixels of the drag are turned into screen units: at a scale of 0.5 they would
    // be 100.
    EXPECT_NEAR(page.list->Offset(), 50 / Letterbox(Size).Scale, 0.01);
    EXPECT_EQ(steps, 1);
}

// Only what changes is copied to the window; yet it shows the whole picture, as drawn from nothing, and again once its
// size has changed.
TEST_F(WindowTest, ShowsThePictureWholeThoughOnlyChangesAreCopied) {
    Window window(Size);
    auto& page = Gallery::Open();
    window.RunFrame();
    // SDL numbers windows upwards from 1, so this finds the test's window as long as video was
    // started afresh for it.
    SDL_Window* shown = SDL_GetWindowFromID(1);
    ASSERT_NE(shown, nullptr);
    const auto differences = [&] {
        // Fetched anew at each call, because resizing a window makes its earlier surface invalid.
        const SDL_Surface& screen = *SDL_GetWindowSurface(shown);
        Renderer fresh({screen.w, screen.h});
        fresh.Draw();
        // Smoothed edges may differ by a shade from one drawing to the next.
        int count = 0;
        for (int y = 0; y < screen.h; ++y) {
            // The pitch counts bytes and may exceed the width of a row, so rows are stepped over
            // as bytes. The renderer's pixels are packed.
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(screen.pixels) +
                                                                     static_cast<std::ptrdiff_t>(y) * screen.pitch);
            for (int x = 0; x < screen.w; ++x) {
                const std::uint32_t shown = row[x], drawn = fresh.Pixels()[y * screen.w + x];
                const auto channel = [](std::uint32_t pixel, int shift) {
                    return static_cast<int>(pixel >> shift & 0xFF);
                };
                bool differs = false;
                // The top byte is skipped, since a window's surface need not carry alpha there.
                for (const int shift : {0, 8, 16})
                    differs |= std::abs(channel(shown, shift) - channel(drawn, shift)) > 16;
                count += differs;
            }
        }
        return count;
    };
    EXPECT_EQ(differences(), 0);

    // The order matters: each step starts from the picture the last one left, so a part that was
    // not copied again would be counted. The list is scrolled while the window has its other size.
    const std::function<void()> changes[] = {
        [&] { page.statusText->SetText("Åg"); },
        [&] { SDL_SetWindowSize(shown, 700, 900); },
        [&] { page.list->SetOffset(333); },
        [&] { SDL_SetWindowSize(shown, Size.Width, Size.Height); },
    };
    for (const auto& change : changes) {
        change();
        window.RunFrame();
        EXPECT_EQ(differences(), 0) << &change - changes;
    }
    EXPECT_EQ(SDL_GetWindowSurface(shown)->w, Size.Width);
}

class WindowSignalTest : public WindowTest, public testing::WithParamInterface<int> {};

TEST_P(WindowSignalTest, EndsTheLoopInGoodOrder) {
    // A Window leaves an ignored signal ignored, as the nohup test shows, so the default is
    // restored first.
    std::signal(GetParam(), SIG_DFL);
    Window window;
    // Posted so that it is raised from within the loop. Were it not caught, the default action
    // would end the whole test program.
    FrameLoop::Post([] { std::raise(GetParam()); });
    window.Run();
    EXPECT_TRUE(Application::IsQuitRequested());
}

INSTANTIATE_TEST_SUITE_P(Signals, WindowSignalTest, testing::Values(SIGINT, SIGTERM, SIGHUP));

TEST_F(WindowTest, AGameStartedUnderNohupOutlivesItsTerminal) {
    // This is the state in which nohup starts a program. A Window that put its own handler here
    // would turn the signal into a quit request.
    std::signal(SIGHUP, SIG_IGN);
    const Window window;
    std::raise(SIGHUP);
    EXPECT_FALSE(Application::IsQuitRequested());
}

}  // namespace
