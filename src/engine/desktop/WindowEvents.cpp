/*
 * Translates SDL events into calls on Input and Application. A mouse position goes from points to
 * pixels and through the letterbox into screen units before the input sees it. FollowTextFocus
 * goes the other way, from a field's world bounds to a rectangle in points for the input method.
 * Nothing is stored here: whether text input is on is asked of SDL on each call.
 */
#include "engine/desktop/WindowEvents.h"

#include <memory>
#include <utility>

#include <SDL.h>

#include "engine/Application.h"
#include "engine/Numbers.h"
#include "engine/ui/Input.h"
#include "engine/ui/drawing/DisplayList.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollView.h"

namespace engine {
namespace {

constexpr float WheelStep = 90;

constexpr std::pair<SDL_Keycode, Key> EditingKeys[] = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
    {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape},
};

void Paste() {
    // SDL allocates this text, so it has to be released with SDL_free; the pointer does that even
    // if Input::Type throws.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    if (text) Input::Type(text.get());
}

void DeliverKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode code = event.keysym.sym;
    const auto held = event.keysym.mod;
    // Returns before the letter check, so Ctrl+V pastes without also counting as a press of "v".
    if ((code == SDLK_v && (held & KMOD_CTRL)) || (code == SDLK_INSERT && (held & KMOD_SHIFT))) return Paste();
    // SDL's codes for letter keys are lower-case ASCII whether or not Shift is held, so the cast
    // gives 'a' to 'z'. Repeats are dropped here but not below, so a held Backspace goes on
    // deleting.
    if (code >= SDLK_a && code <= SDLK_z && !event.repeat) Input::PressLetter(static_cast<char>(code));
    for (const auto& [known, key] : EditingKeys) {
        if (known == code) Input::PressKey(key);
    }
}

bool ScrollsSidewaysAt(Vec2 point) {
    const auto hit = DisplayList::Capture().HitAt(point);
    const auto view = hit.Target ? hit.Target->GetObject().GetComponentInParent<ScrollView>() : nullptr;
    return view && view->IsHorizontal();
}

void DeliverWheel(const SDL_MouseWheelEvent& event, Vec2 point) {
    // Fingers on a touchpad drift sideways, which must not shake an upright list.
    const float sideways = event.preciseX != 0 && ScrollsSidewaysAt(point) ? event.preciseX : 0;
    // Input::Scroll wants a positive distance for later content, hence the minus: preciseY of -1
    // gives (0 + 1) * 90 = 90 screen units.
    Input::Scroll(point, (sideways - event.preciseY) * WheelStep);
    Input::MovePointer(point);  // another row lies under it now
}

void DeliverWindowChange(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SetFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The release may go to another window, so the press is dropped here instead of
            // staying held.
            Input::CancelPointer();
            Application::SetFocus(false);
            break;
        case SDL_WINDOWEVENT_LEAVE: Input::CancelPointer(); break;
        default: break;
    }
}

}  // namespace

void DeliverEvent(const SDL_Event& event, const Letterbox& box, float pixelsPerPoint) {
    // With 2 pixels to a point, the event position (100, 50) is pixel (200, 100) before the
    // letterbox is taken off.
    const auto at = [&](int x, int y) {
        return box.ToScreen(Vec2{static_cast<float>(x), static_cast<float>(y)} * pixelsPerPoint);
    };
    switch (event.type) {
        case SDL_QUIT: Application::Quit(); break;
        case SDL_WINDOWEVENT: DeliverWindowChange(event.window); break;
        case SDL_MOUSEMOTION: Input::MovePointer(at(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) Input::PressPointer(at(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Input::ReleasePointer(at(event.button.x, event.button.y));
            break;
        case SDL_MOUSEWHEEL: DeliverWheel(event.wheel, at(event.wheel.mouseX, event.wheel.mouseY)); break;
        case SDL_KEYDOWN: DeliverKey(event.key); break;
        // Characters arrive as text, not as key codes, so the keyboard layout and the input method
        // have already been applied.
        case SDL_TEXTINPUT: Input::Type(event.text.text); break;
        case SDL_TEXTEDITING: Input::Compose(event.edit.text); break;
        default: break;
    }
}

void FollowTextFocus(const Letterbox& box, float pixelsPerPoint) {
    const auto field = Input::FocusedField();
    // Nothing to do while SDL already agrees with the focus, so text input is started or stopped
    // only on a change.
    if ((field != nullptr) == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (!field) return SDL_StopTextInput();

    const Box area = ScreenFromWorld.Apply(field->GetRect().WorldBounds());
    const Vec2 corner = box.ToPixel(area.Min) / pixelsPerPoint;
    // A size needs the scale but not the letterbox's offset: 360 units at a Scale of 1.5 and 2
    // pixels to a point are 360 * 0.75 = 270 points.
    const Vec2 size = area.Size() * (box.Scale / pixelsPerPoint);
    const SDL_Rect rect{Truncate(corner.X), Truncate(corner.Y), Truncate(size.X), Truncate(size.Y)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&rect);
}

}  // namespace engine
