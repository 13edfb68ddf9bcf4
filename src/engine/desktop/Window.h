#pragma once

#include <memory>
#include <optional>

#include "engine/desktop/Renderer.h"

namespace engine {

// The game's window and the loop that runs in it. Make it before any widget, as it holds the Renderer.
class Window {
public:
    // Without a size it is as large as suits the display. Throws, with a message for the player, when there is no
    // display.
    explicit Window(std::optional<PixelSize> size = std::nullopt);
    ~Window();

    void SetIcon(std::string_view spriteName);

    // Runs frames until the window is closed, SIGINT, SIGTERM or SIGHUP arrives, or the game asks to quit.
    void Run();
    // Passes on the input, runs one frame and shows what has changed.
    void RunFrame();

private:
    class Surface;

    std::unique_ptr<Surface> _surface;
};

}  // namespace engine
