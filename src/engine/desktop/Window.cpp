#include "engine/desktop/Window.h"

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/FrameLoop.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/desktop/CairoHandles.h"
#include "engine/desktop/QuietTerminal.h"
#include "engine/desktop/Rasters.h"
#include "engine/desktop/WindowEvents.h"

namespace engine {
namespace {

// Leaves room for the title bar.
constexpr float ShareOfDisplay = 0.9f;
constexpr PixelSize SmallestWindow{180, 320};

[[noreturn]] void FailToOpen(std::string_view reason) {
    throw std::runtime_error(fmt::format("{} cannot open its window: {}", Application::Info().ProductName, reason));
}

template <class T>
T* Require(T* created) {
    if (!created) FailToOpen(SDL_GetError());
    return created;
}

// SDL's video, for as long as this lives.
class Video {
public:
    Video() {
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        const QuietTerminal quiet;
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        // Without a display SDL falls back on drivers that show nothing.
        const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
        const bool blind = (driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER");
        if (!started || blind) FailToOpen("there is no display. Start it from a desktop session.");
        // The picture is made on the CPU. X takes it as it is, which spares loading OpenGL, the slowest step of a
        // start.
        if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

PixelSize SizeForDisplay() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {450, 800};
    const float scale = Letterbox({usable.w, usable.h}).Scale * ShareOfDisplay;
    return {RoundToInt(CanvasSize.X * scale), RoundToInt(CanvasSize.Y * scale)};
}

void QuitOnSignals() {
    const auto quit = [](int) { Application::Quit(); };
    for (const int number : {SIGINT, SIGTERM}) std::signal(number, quit);
    // The terminal that started the game has been closed. Under nohup, that is no reason to stop.
    if (std::signal(SIGHUP, quit) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
}

// A fast mouse reports dozens of moves a frame, and each would be tested against the whole scene.
bool IsOvertakenMove(const SDL_Event& event) {
    SDL_Event next;
    return event.type == SDL_MOUSEMOTION &&
           SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 && next.type == SDL_MOUSEMOTION;
}

}  // namespace

// The SDL window, and its surface, which takes the part of the renderer's picture that changed.
class Window::Surface {
public:
    explicit Surface(std::optional<PixelSize> wanted) {
        const PixelSize size = wanted ? *wanted : SizeForDisplay();
        _window.reset(Require(SDL_CreateWindow(Application::Info().ProductName.c_str(), SDL_WINDOWPOS_CENTERED,
                                               SDL_WINDOWPOS_CENTERED, size.Width, size.Height,
                                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)));
        SDL_SetWindowMinimumSize(_window.get(), SmallestWindow.Width, SmallestWindow.Height);
        FollowSize();
    }

    void SetIcon(const SpriteRef& sprite) {
        Rasters rasters;
        cairo_surface_t* image = rasters.Of(figures::Picture{.Source = sprite}, sprite->NativeSize, {}, 1).Pixels.get();
        cairo_surface_flush(image);
        const std::unique_ptr<SDL_Surface, ReleaseWith<SDL_FreeSurface>> icon(SDL_CreateRGBSurfaceWithFormatFrom(
            cairo_image_surface_get_data(image), cairo_image_surface_get_width(image),
            cairo_image_surface_get_height(image), 32, cairo_image_surface_get_stride(image),
            SDL_PIXELFORMAT_ARGB8888));
        SDL_SetWindowIcon(_window.get(), icon.get());
    }

    void DeliverEvents() {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (IsOvertakenMove(event)) continue;
            // A surface made anew for a new size holds nothing yet, even where the picture stays the same.
            if (event.type == SDL_WINDOWEVENT &&
                (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
                _exposed = true;
            }
            Log::Guard([&] { DeliverEvent(event, Letterbox(_renderer.Size()), PixelsPerPoint()); });
        }
    }

    void Show(std::chrono::steady_clock::time_point frameBegan) {
        FollowTextFocus(Letterbox(_renderer.Size()), PixelsPerPoint());
        const bool keepAwake = Application::Settings().KeepScreenAwake && Application::HasFocus();
        keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        if (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED) return;

        FollowSize();
        const Box drawn = _renderer.Draw(frameBegan);
        // The renderer makes its picture anew for a new size and after a frame that it could not draw, and then draws
        // it whole.
        if (!_picture || _picture->pixels != _renderer.Pixels()) {
            _picture.reset(Require(SDL_CreateRGBSurfaceWithFormatFrom(
                const_cast<std::uint32_t*>(_renderer.Pixels()), _renderer.Size().Width, _renderer.Size().Height, 32,
                _renderer.Size().Width * 4, SDL_PIXELFORMAT_RGB888)));
        }
        const Vec2 whole{static_cast<float>(_renderer.Size().Width), static_cast<float>(_renderer.Size().Height)};
        const Box shown = std::exchange(_exposed, false) ? Box{{0, 0}, whole} : drawn;
        if (!shown.IsEmpty()) Present(shown);
    }

private:
    float PixelsPerPoint() const {
        int points = 0;
        SDL_GetWindowSize(_window.get(), &points, nullptr);
        return static_cast<float>(_renderer.Size().Width) / static_cast<float>(std::max(points, 1));
    }

    // SDL makes the window's surface anew when the window's size changes, and the picture follows it.
    void FollowSize() {
        _screen = Require(SDL_GetWindowSurface(_window.get()));
        const PixelSize size{_screen->w, _screen->h};
        if (size == _renderer.Size()) return;
        _picture.reset();
        _renderer.Resize(size);
    }

    // Only the part that changed is copied, and only it goes to the display: at a large size a whole picture takes
    // milliseconds to copy and to hand over.
    void Present(const Box& pixels) {
        SDL_Rect area{Truncate(pixels.Min.X), Truncate(pixels.Min.Y), Truncate(pixels.Size().X),
                      Truncate(pixels.Size().Y)};
        SDL_Rect onScreen = area;
        if (SDL_BlitSurface(_picture.get(), &area, _screen, &onScreen) == 0 &&
            SDL_UpdateWindowSurfaceRects(_window.get(), &onScreen, 1) == 0) {
            _failing = false;
            return;
        }
        // The next frame shows all of it again, and a failure that lasts is told once.
        _exposed = true;
        if (!std::exchange(_failing, true))
            Log::Failure(fmt::format("The window cannot show the picture: {}", SDL_GetError()));
    }

    Video _video;
    std::unique_ptr<SDL_Window, ReleaseWith<SDL_DestroyWindow>> _window;
    SDL_Surface* _screen = nullptr;  // the window's, for as long as its size stays
    Renderer _renderer;
    std::unique_ptr<SDL_Surface, ReleaseWith<SDL_FreeSurface>> _picture;  // the renderer's, as SDL sees it
    bool _exposed = false;
    bool _failing = false;
};

Window::Window(std::optional<PixelSize> size) {
    QuitOnSignals();
    _surface = std::make_unique<Surface>(size);
    Application::SetUrlOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
}

Window::~Window() = default;

void Window::SetIcon(std::string_view spriteName) {
    if (const auto sprite = Sprite::Load(spriteName)) _surface->SetIcon(sprite);
}

void Window::RunFrame() {
    const auto began = std::chrono::steady_clock::now();
    _surface->DeliverEvents();
    FrameLoop::RunFrame();
    Log::Guard([this, began] { _surface->Show(began); });
}

void Window::Run() {
    using Time = std::chrono::steady_clock;
    auto due = Time::now();
    while (!Application::IsQuitRequested()) {
        RunFrame();
        const auto period =
            Time::duration(std::chrono::seconds(1)) / std::max(Application::Settings().TargetFrameRate, 1);
        due = std::max(due + period, Time::now());
        std::this_thread::sleep_until(due);
    }
}

}  // namespace engine
