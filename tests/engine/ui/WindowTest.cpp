#include "engine/desktop/Window.h"

#include <csignal>
#include <cstdlib>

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

    static void Push(SDL_Event event) { SDL_PushEvent(&event); }
};

TEST_F(WindowTest, EventsReachTheWidgetsThroughTheLetterbox) {
    constexpr PixelSize Size{1000, 640};
    Window window(Size);
    auto& page = Gallery::Open();
    window.RunFrame();
    const auto pixelOf = [&](const Widget& widget) {
        const Vec2 pixel = Letterbox(Size).ToPixel(ScreenFromWorld.Apply(widget.GetRect().WorldPosition()));
        return SDL_Point{static_cast<int>(pixel.X), static_cast<int>(pixel.Y)};
    };

    const SDL_Point field = pixelOf(*page.nameField);
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        Push({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = field.x, .y = field.y}});
    }
    window.RunFrame();
    SDL_SetClipboardText(" Marsh\n");
    Push({.text = {.type = SDL_TEXTINPUT, .text = "Teoo"}});
    Push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_BACKSPACE}}});
    Push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v, .mod = KMOD_LCTRL}}});
    const SDL_Point list = pixelOf(*page.list);
    Push({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -1, .mouseX = list.x, .mouseY = list.y}});
    Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    Push({.type = SDL_QUIT});
    window.Run();

    EXPECT_EQ(page.nameField->GetText(), "Teo Marsh");
    EXPECT_GT(page.list->Offset(), 0);
    EXPECT_FALSE(Application::HasFocus());
}

TEST_F(WindowTest, ASignalEndsTheLoopInGoodOrder) {
    Window window;
    FrameLoop::Post([] { std::raise(SIGINT); });
    window.Run();
    EXPECT_TRUE(Application::IsQuitRequested());
}

}  // namespace
