#pragma once

#include "engine/desktop/Renderer.h"

union SDL_Event;

namespace engine {

// Hands an event of the window to the input or the application. `pixelsPerPoint` is above 1 on a high-density display.
void DeliverEvent(const SDL_Event& event, const Letterbox& box, float pixelsPerPoint);

// Has the system's text input and input method follow the focused field.
void FollowTextFocus(const Letterbox& box, float pixelsPerPoint);

}  // namespace engine
