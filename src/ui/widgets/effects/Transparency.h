#pragma once

#include <algorithm>

#include "engine/ui/widgets/Graphic.h"

// Sets alphas, clamped to 0..1, and leaves the colours alone.
namespace Transparency {

inline void SetAlpha(engine::Graphic& graphic, float alpha) {
    graphic.SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
}

// Of every active image and text on or below the object.
inline void SetAlpha(engine::SceneObject& object, float alpha) {
    for (const auto& graphic : object.GetComponentsInChildren<engine::Graphic>()) SetAlpha(*graphic, alpha);
}

}  // namespace Transparency
