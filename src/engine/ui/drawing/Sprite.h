#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Geometry.h"

namespace engine {

// A picture, as the bytes of an SVG or PNG file.
struct Sprite {
    std::string Name;
    std::string Bytes;
    Vec2 NativeSize;

    bool IsPng() const;

    // "Sprites/ClubIcon/101101". Null when there is none; Load also logs that as a failure.
    static std::shared_ptr<const Sprite> Find(std::string_view name);
    static std::shared_ptr<const Sprite> Load(std::string_view name);
    // Null when the bytes are neither kind of file.
    static std::shared_ptr<const Sprite> FromBytes(std::string name, std::string bytes);
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace engine
