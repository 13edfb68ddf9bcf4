/*
 * Offers a rect's size and position as free functions that keep no state and pass straight through
 * to the rect. Positions are the anchored ones, not world or screen positions. The single-axis
 * position setters go through the getters and SetPosition, so they write both coordinates.
 */
#pragma once

#include "engine/ui/Rect.h"

// A rect's size and anchored position, one part at a time. A side that was never set is as long as layout makes it.
namespace Narvo::Client::RectTransformExtension {

inline float GetWidth(const engine::Rect& transform) {
    return transform.Width();
}
inline float GetHeight(const engine::Rect& transform) {
    return transform.Height();
}
inline void SetWidth(engine::Rect& transform, float width) {
    transform.SetWidth(width);
}
inline void SetHeight(engine::Rect& transform, float height) {
    transform.SetHeight(height);
}
inline void SetSize(engine::Rect& transform, engine::Vec2 size) {
    transform.SetSize(size);
}
inline void SetSize(engine::Rect& transform, float width, float height) {
    transform.SetSize({width, height});
}

inline float GetPositionX(const engine::Rect& transform) {
    return transform.AnchoredPosition().X;
}
inline float GetPositionY(const engine::Rect& transform) {
    return transform.AnchoredPosition().Y;
}
inline void SetPosition(engine::Rect& transform, engine::Vec2 pos) {
    transform.SetAnchoredPosition(pos);
}
inline void SetPosition(engine::Rect& transform, float x, float y) {
    transform.SetAnchoredPosition({x, y});
}
inline void SetPositionX(engine::Rect& transform, float x) {
    // Y is read back and written again unchanged: setting x to 5 on a rect at (10, 20) gives (5,
    // 20).
    SetPosition(transform, x, GetPositionY(transform));
}
inline void SetPositionY(engine::Rect& transform, float y) {
    // Likewise, setting y to 5 on a rect at (10, 20) gives (10, 5).
    SetPosition(transform, GetPositionX(transform), y);
}

}  // namespace Narvo::Client::RectTransformExtension
