/*
 * Turns pointer events into hovering, taps and drags of scroll views, and passes typing to the
 * focused field. PressPointer starts a gesture, Follow may hand it to a scroll view, and
 * ReleasePointer taps the pressed control if the gesture still has one and ends on it. All of this
 * shares one InputState. While input is suspended, HitAt finds nothing and EditFocused drops its
 * edits.
 */
#include "engine/ui/Input.h"

#include <cstdint>
#include <map>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/ui/drawing/DisplayList.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollView.h"

namespace engine::Input {
namespace {

// A press that moves further than this along a scroll view is a drag.
constexpr float DragThreshold = 12;
// A press on a list that moves faster than this only stops it.
constexpr float CatchSpeed = 300;

// From the press to the release.
struct Gesture {
    // The drag threshold is measured from here, however many moves it takes.
    Vec2 Start;
    // Stays at Start until a drag begins, so the first step includes the way to the threshold.
    Vec2 Last;
    Handle<Rect> Target;
    // Emptied when the press can no longer become a tap: once a drag begins, or when it caught a
    // fast list.
    Handle<Control> Pressed;
    Handle<ScrollView> Dragged;
};

struct InputState {
    int Suspensions = 0;
    std::optional<Gesture> Held;
    Handle<Control> Hovered;
    Handle<InputField> Focused;
    std::int64_t LastTapFrame = -1;
    std::map<char, std::int64_t> LetterFrames;
};

InputState& State() {
    static InputState state;
    return state;
}

DisplayList::Hit HitAt(Vec2 point) {
    return IsSuspended() ? DisplayList::Hit{} : DisplayList::Capture().HitAt(point);
}

void Show(Control* control, Control::Pointer pointer) {
    auto& shown = State().Hovered;
    // One control at most shows the pointer, so the old one is sent Away before the new one is
    // set.
    if (shown) shown->SetPointer(Control::Pointer::Away);
    shown = control;
    if (control) control->SetPointer(pointer);
}

// The nearest view around the target that has somewhere to go along that axis.
ScrollView* ScrollViewAround(const Rect* target, std::optional<bool> horizontal) {
    for (const Rect* rect = target; rect; rect = rect->Parent()) {
        const auto view = rect->GetObject().GetComponent<ScrollView>();
        // A view that is disabled or whose content fits is passed over, so an outer list still
        // scrolls from inside it.
        if (!view || !view->IsEnabled() || view->MaxOffset() <= 0) continue;
        if (!horizontal || *horizontal == view->IsHorizontal()) return view;
    }
    return nullptr;
}

void Follow(Gesture& gesture, Vec2 point) {
    const Vec2 travel = point - gesture.Start;
    if (!gesture.Dragged && travel.Length() > DragThreshold) {
        // The longer direction picks the axis: a travel of (10, -14) is 17.2 long, over the
        // threshold, and looks for an upright view. If none is found the press stays a possible
        // tap, and the next move tries again.
        gesture.Dragged = ScrollViewAround(gesture.Target, std::abs(travel.X) > std::abs(travel.Y));
        if (gesture.Dragged) {
            gesture.Pressed = nullptr;
            gesture.Dragged->BeginDrag();
        }
    }
    if (!gesture.Dragged) return;
    // Old position minus new, so moving up or left is positive: from y 300 to 290 the step is 10.
    const Vec2 step = std::exchange(gesture.Last, point) - point;
    Log::Guard([&] { gesture.Dragged->Drag(gesture.Dragged->IsHorizontal() ? step.X : step.Y); });
}

template <class Edit>
void EditFocused(Edit edit) {
    const auto field = FocusedField();
    if (field && !IsSuspended()) Log::Guard([&] { edit(*field); });
}

}  // namespace

void Suspend() {
    ++State().Suspensions;
}

void Resume() {
    State().Suspensions = std::max(0, State().Suspensions - 1);
}

bool IsSuspended() {
    return State().Suspensions > 0;
}

bool WasLetterPressed(char letter) {
    const auto pressed = State().LetterFrames.find(letter);
    // A letter stamped at frame 41 answers true while the count is 42, and no longer at 43.
    return pressed != State().LetterFrames.end() && pressed->second + 1 == Clock::FrameCount();
}

Ptr<InputField> FocusedField() {
    return State().Focused.Get();
}

void Focus(InputField* field) {
    // The new focus is in place before the old field ends its editing, so anything that asks for
    // the focused field meanwhile gets the new one.
    const auto previous = std::exchange(State().Focused, field);
    if (previous && previous.Get() != field) Log::Guard([&] { previous->EndEditing(); });
}

void MovePointer(Vec2 point) {
    auto& held = State().Held;
    if (!held) return Show(HitAt(point).Responder, Control::Pointer::Over);
    Follow(*held, point);
    // Sliding off the pressed control takes its pressed look away but keeps the gesture, so
    // sliding back restores it.
    const bool stillOn = held->Pressed && HitAt(point).Responder == held->Pressed;
    Show(stillOn ? held->Pressed.Get() : nullptr, Control::Pointer::Down);
}

void PressPointer(Vec2 point) {
    // Ends an earlier press whose release never came, together with its drag.
    CancelPointer();
    const auto hit = HitAt(point);
    auto& gesture = State().Held.emplace(Gesture{point, point, hit.Target, hit.Responder});
    if (auto* view = ScrollViewAround(hit.Target, std::nullopt)) {
        // The speed has to be read before StopMovement.
        if (std::abs(view->Velocity()) > CatchSpeed) gesture.Pressed = nullptr;
        view->StopMovement();
    }
    Show(gesture.Pressed, Control::Pointer::Down);
    // A press on anything but the focused field ends the editing.
    if (hit.Responder != FocusedField()) Focus(nullptr);
}

void ReleasePointer(Vec2 point) {
    auto& state = State();
    if (!state.Held) return;
    // The release point counts as a last move: if it passes the threshold, a drag begins and
    // Pressed is emptied, so no tap follows.
    Follow(*state.Held, point);
    // Copied out, as CancelPointer clears the gesture.
    const auto pressed = state.Held->Pressed;
    CancelPointer();
    if (!pressed || HitAt(point).Responder != pressed) return;

    Show(pressed, Control::Pointer::Over);
    // What a tap sets off often takes effect with the next frame; a second one must not get in before that.
    if (std::exchange(state.LastTapFrame, Clock::FrameCount()) == Clock::FrameCount()) return;
    Log::Guard([&] { pressed->Tap(); });
}

std::int64_t LastTapFrame() {
    return State().LastTapFrame;
}

void CancelPointer() {
    // The gesture is taken out of the state first, so whatever EndDrag sets off finds no press
    // held.
    const auto held = std::exchange(State().Held, std::nullopt);
    if (held && held->Dragged) held->Dragged->EndDrag();
    Show(nullptr, Control::Pointer::Away);
}

void Scroll(Vec2 point, float distance) {
    // Without a wanted axis, the nearest view with room to scroll takes the wheel, sideways or
    // upright.
    if (auto* view = ScrollViewAround(HitAt(point).Target, std::nullopt)) Log::Guard([&] { view->Wheel(distance); });
}

void PressKey(Key key) {
    EditFocused([&](InputField& field) { field.Press(key); });
}

void PressLetter(char letter) {
    State().LetterFrames[letter] = Clock::FrameCount();
}

void Type(std::string_view text) {
    EditFocused([&](InputField& field) { field.Insert(text); });
}

void Compose(std::string text) {
    EditFocused([&](InputField& field) { field.Compose(std::move(text)); });
}

}  // namespace engine::Input
