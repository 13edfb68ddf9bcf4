#pragma once

#include <optional>
#include <string_view>

#include "engine/ui/Color.h"
#include "engine/ui/Geometry.h"

namespace engine {

// An effect on an image. Every image has a copy of its own; the default one does nothing.
struct Material {
    bool Grey = false;
    // A gleam that keeps passing over the image.
    bool Shine = false;
    // The image is a plain shade with a round hole in it.
    bool Hole = false;
    float Brightness = 1;             // "_Brightness"
    float Radius = 0;                 // "_Radius", of the hole
    Vec2 Center;                      // "_Center", of the hole, from the image's pivot
    std::optional<Color> ShadeColor;  // "_Color", in place of the image's own

    // "Materials/Image", "Materials/Grey", "Materials/Fluxay" or "Materials/Hole".
    static Material Load(std::string_view name);

    // By property name; an unknown one throws.
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    void SetVector(std::string_view property, Vec2 value);
    void SetColor(std::string_view property, Color value);
};

}  // namespace engine
