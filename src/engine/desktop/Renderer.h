#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/ui/Geometry.h"

namespace engine {

struct PixelSize {
    int Width = 720;
    int Height = 1280;

    // "720x1280"
    static std::optional<PixelSize> Parse(std::string_view text);
    bool operator==(const PixelSize&) const = default;
};

// Where the canvas lies in a window: as large as fits, in the middle.
struct Letterbox {
    explicit Letterbox(PixelSize window);

    Vec2 ToScreen(Vec2 pixel) const { return (pixel - Corner) / Scale; }
    Vec2 ToPixel(Vec2 screen) const { return screen * Scale + Corner; }

    float Scale;
    Vec2 Corner;
};

// Keeps a picture of the scene in memory, drawing again only the part that has changed. Make it before any widget: it
// also gives the texts their real fonts.
class Renderer {
public:
    explicit Renderer(PixelSize size = {});
    ~Renderer();

    PixelSize Size() const;
    void Resize(PixelSize size);

    // Brings the picture up to date. Returns the pixels that it drew: an empty box when nothing had changed. A frame
    // with nothing to draw spends up to 2 ms on what is to come, until 3 ms after `frameBegan` but at least 0.5 ms;
    // what is about to fade in has the whole 2 ms.
    Box Draw(std::chrono::steady_clock::time_point frameBegan = std::chrono::steady_clock::now());

    // Rows of 0xXXRRGGBB, without gaps.
    const std::uint32_t* Pixels() const;
    // Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace engine
