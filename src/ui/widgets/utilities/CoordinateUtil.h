#pragma once

#include "engine/ui/Rect.h"
#include "engine/ui/panels/Camera.h"

// Conversions between world positions, screen points and the local points of a rect.
namespace CoordinateUtil {

inline engine::Vec2 World2Screen(engine::Vec2 worldPos, const engine::Camera& camera = engine::Camera::Main()) {
    return camera.WorldToScreen(worldPos);
}

// (0, 0) when the rect is scaled to nothing.
inline engine::Vec2 Screen2UI(engine::Vec2 v, const engine::Rect& rt,
                              const engine::Camera& camera = engine::Camera::Main()) {
    return rt.WorldToLocal(camera.ScreenToWorld(v));
}

inline engine::Vec2 World2UI(engine::Vec2 worldPos, const engine::Rect& rt,
                             const engine::Camera& uiCamera = engine::Camera::Main(),
                             const engine::Camera& worldCamera = engine::Camera::Main()) {
    return Screen2UI(World2Screen(worldPos, worldCamera), rt, uiCamera);
}

}  // namespace CoordinateUtil
