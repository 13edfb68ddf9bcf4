#pragma once

#include "engine/ui/Color.h"

// Colours that the code of several screens sets.
namespace Palette {

// For ColorString: the player's own name, and good news.
inline constexpr const char* Highlight = "#20E825";

// The label of a button: a price within reach, and the outline while it can and cannot be used.
inline constexpr auto Price = engine::Color::FromRgb(0x963601);
inline constexpr auto OpenOutline = engine::Color::FromRgb(0x9C5F00);
inline constexpr auto ClosedOutline = engine::Color::FromRgb(0x4D555C);

}  // namespace Palette
