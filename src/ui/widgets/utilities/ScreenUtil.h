#pragma once

#include "engine/ui/Rect.h"

// Tests of the screen's shape. The game is letterboxed, so the screen is the logical one whatever the window.
namespace ScreenUtil {

inline bool IsLongScreen(engine::Vec2 screen = engine::CanvasSize) {
    return screen.Y / screen.X > 1.8f;
}

// 16:9 or taller.
inline bool IsNormal(engine::Vec2 screen = engine::CanvasSize) {
    return screen.Y / screen.X >= 1.7777778f;
}

// Lifts a panel's bottom button on a long screen.
inline void BottomBtnFit(engine::Rect& bottomBtn, engine::Vec2 screen = engine::CanvasSize) {
    if (IsLongScreen(screen)) bottomBtn.SetAnchoredPosition(bottomBtn.AnchoredPosition() + engine::Vec2{0, 20});
}

}  // namespace ScreenUtil
