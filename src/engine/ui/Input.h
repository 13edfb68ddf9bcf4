#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Handle.h"
#include "engine/ui/Geometry.h"

namespace engine {

class InputField;

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

// Takes the pointer and the keyboard to the widgets. The window and the harnesses feed it between frames; points are in
// screen units, from the top left.
namespace Input {

// No widget hears anything until every Suspend has had its Resume.
void Suspend();
void Resume();
bool IsSuspended();

// Whether the key of that lower-case letter went down just before this frame.
bool WasLetterPressed(char letter);

Ptr<InputField> FocusedField();
void Focus(InputField* field);

void MovePointer(Vec2 point);
void PressPointer(Vec2 point);
// Delivers a tap, at most one a frame, unless the press has turned into a drag.
void ReleasePointer(Vec2 point);
// The count of the frame after which the last tap was delivered; -1 before the first.
std::int64_t LastTapFrame();
// The pointer has left the window, or the window has lost the focus.
void CancelPointer();
// A positive distance brings later content into view.
void Scroll(Vec2 point, float distance);
void PressKey(Key key);
void PressLetter(char letter);
void Type(std::string_view text);
// What an input method is still putting together.
void Compose(std::string text);

}  // namespace Input
}  // namespace engine
