#pragma once

#include <chrono>
#include <mutex>

#include <cairo.h>

#include "engine/ui/drawing/DrawItem.h"

// Lays out and measures text with Pango, and traces its letters with Cairo from the font files that Pango chose.
// Letters are placed without hinting, so lines break alike at every window size.
namespace engine::Typesetter {

// Loads the fonts and gives them to Pango, for our texts and for those in SVG pictures. Whatever may lay out text calls
// it first; it does its work once, on the thread that draws.
void LoadFonts();

// Makes the widgets measure their texts with the real fonts, finds every font of the theme and opens its files.
void Install();

// Draws with the top left of the text at the origin, in logical units. On any thread while the one that lays out the
// widgets' texts waits for it: Pango's objects serve one thread at a time, so the letters are found under a lock, and
// traced and painted outside it.
void Draw(cairo_t* cairo, const figures::Caption& caption);

// Makes ahead, until the time given, the outlines of the common letters of each font at each size that a text has been
// drawn at, for later texts in them to be drawn sooner; a stretch of a line of them at a time, so that it ends soon
// after that time, and the next call goes on from there. On the thread that draws, in a frame with nothing to draw.
void WarmUp(std::chrono::steady_clock::time_point until);

// Held by whatever else lays out or draws letters while the threads of Draw may be at work, such as an SVG picture's.
std::unique_lock<std::mutex> LockFonts();

// Whether all its letters are of its fill colour, without an outline, so that their coverage alone can stand for it.
bool IsOneColor(const figures::Caption& caption);

}  // namespace engine::Typesetter
