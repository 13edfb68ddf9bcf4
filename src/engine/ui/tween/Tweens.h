#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Color.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Widget.h"
#include "engine/ui/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Text;

// Each takes a widget from the value it has when the tween starts to the given one; see also Tween::From.
namespace Tweens {

// The rect that a tween moves: a rect, or that of a widget or an object.
class RectOf {
public:
    RectOf(Rect& rect) : _rect(rect) {}
    RectOf(const Widget& widget) : _rect(widget.GetRect()) {}
    RectOf(SceneObject& object) : _rect(Rect::Of(object)) {}

    Rect& operator*() const { return _rect; }

private:
    Rect& _rect;
};

// To an anchored position, which is the offset from where layout puts the rect.
Tween Move(RectOf rect, Vec2 anchored, float seconds);
Tween MoveX(RectOf rect, float anchoredX, float seconds);
Tween MoveY(RectOf rect, float anchoredY, float seconds);
Tween MoveLocalX(RectOf rect, float localX, float seconds);
Tween MoveLocalY(RectOf rect, float localY, float seconds);
Tween MoveWorld(RectOf rect, Vec2 world, float seconds);
// Comes back to where it is now from that far away.
Tween SlideIn(RectOf rect, Vec2 distance, float seconds);

Tween Scale(RectOf rect, float scale, float seconds);
Tween Scale(RectOf rect, Vec2 scale, float seconds);
Tween ScaleY(RectOf rect, float scale, float seconds);
Tween Rotate(RectOf rect, float degrees, float seconds);
Tween RotateY(RectOf rect, float degrees, float seconds);
Tween Resize(RectOf rect, Vec2 size, float seconds);

Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Tint(Graphic& graphic, Color color, float seconds);
Tween Fill(Image& image, float amount, float seconds);
// "_Radius" or "_Brightness".
Tween MaterialFloat(Image& image, std::string property, float value, float seconds);

// Types the content in from nothing, letter by letter; its tags are never cut.
Tween Type(Text& text, std::string content, float seconds);

// The rich text with only that share of its letters, and all of its tags.
std::string TypedPart(std::string_view content, float share);

}  // namespace Tweens
}  // namespace engine
