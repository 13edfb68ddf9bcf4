/*
 * Makes tweens for the properties of widgets. Each maker pairs a getter with a setter and hands
 * them to LaunchValue, mostly through Property or OneAxis; Type instead drives a share from 0 to 1
 * and shows that part of the text. The widget is also the target of its timeline, which ends with
 * it, and that is why the closures may hold plain references. End values given in other
 * coordinates are converted once, at the call.
 */
#include "engine/ui/tween/Tweens.h"

#include <algorithm>

#include "engine/ui/drawing/RichText.h"
#include "engine/ui/tween/Timeline.h"
#include "engine/ui/widgets/CanvasGroup.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace engine::Tweens {
namespace {

// Tweens a property that has a getter and a setter.
template <class Target, class Base, class T>
Tween Property(Target& target, T (Base::*get)() const, void (Base::*set)(std::type_identity_t<T>), T end,
               float seconds) {
    // The getter is not called here but when the tween has its first turn, so in a sequence it
    // starts from where the earlier parts left the value.
    return detail::LaunchValue(target, std::bind_front(get, &target), std::bind_front(set, &target), end, seconds);
}

// Leaves the other axis to whoever else moves it.
Tween OneAxis(Rect& rect, Vec2 (Rect::*get)() const, void (Rect::*set)(Vec2), int axis, float end, float seconds) {
    const auto read = [&rect, get, axis] { return (rect.*get)()[axis]; };
    const auto write = [&rect, get, set, axis](float value) {
        // Both axes are read afresh at every step. With a pair kept from the start, MoveX would
        // undo what a MoveY running beside it has done.
        Vec2 both = (rect.*get)();
        both[axis] = value;
        (rect.*set)(both);
    };
    return detail::LaunchValue(rect, read, write, end, seconds);
}

// In UTF-8 the bytes that continue a letter have the form 10xxxxxx. Of the two bytes of "é", C3
// and A9, only C3 counts.
bool BeginsLetter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

}  // namespace

Tween Move(RectOf rect, Vec2 anchored, float seconds) {
    return Property(*rect, &Rect::AnchoredPosition, &Rect::SetAnchoredPosition, anchored, seconds);
}

Tween MoveX(RectOf rect, float anchoredX, float seconds) {
    return OneAxis(*rect, &Rect::AnchoredPosition, &Rect::SetAnchoredPosition, 0, anchoredX, seconds);
}

Tween MoveY(RectOf rect, float anchoredY, float seconds) {
    return OneAxis(*rect, &Rect::AnchoredPosition, &Rect::SetAnchoredPosition, 1, anchoredY, seconds);
}

Tween MoveLocalX(RectOf rect, float localX, float seconds) {
    // Only X of the result is used, so the 0 is a filler.
    return MoveX(rect, (*rect).AnchoredFromLocal({localX, 0}).X, seconds);
}

Tween MoveLocalY(RectOf rect, float localY, float seconds) {
    return MoveY(rect, (*rect).AnchoredFromLocal({0, localY}).Y, seconds);
}

Tween MoveWorld(RectOf rect, Vec2 world, float seconds) {
    return Move(rect, (*rect).AnchoredFromWorld(world), seconds);
}

Tween SlideIn(RectOf rect, Vec2 distance, float seconds) {
    // The tween is made towards the distant point and then turned round. From (0, 0) with a
    // distance of (100, 0) the rect jumps to (100, 0) and slides back to (0, 0).
    return Move(rect, (*rect).AnchoredPosition() + distance, seconds).From();
}

Tween Scale(RectOf rect, float scale, float seconds) {
    return Scale(rect, Vec2{scale, scale}, seconds);
}

Tween Scale(RectOf rect, Vec2 scale, float seconds) {
    return Property(*rect, &Rect::Scale, &Rect::SetScale, scale, seconds);
}

Tween ScaleY(RectOf rect, float scale, float seconds) {
    return OneAxis(*rect, &Rect::Scale, &Rect::SetScale, 1, scale, seconds);
}

Tween Rotate(RectOf rect, float degrees, float seconds) {
    return Property(*rect, &Rect::Rotation, &Rect::SetRotation, degrees, seconds);
}

Tween RotateY(RectOf rect, float degrees, float seconds) {
    return Property(*rect, &Rect::RotationY, &Rect::SetRotationY, degrees, seconds);
}

Tween Resize(RectOf rect, Vec2 size, float seconds) {
    return Property(*rect, &Rect::Size, &Rect::SetSize, size, seconds);
}

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    return Property(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    return Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween Tint(Graphic& graphic, Color color, float seconds) {
    // All four channels are mixed, so the alpha moves to that of the given colour too.
    return Property(graphic, &Graphic::GetColor, &Graphic::SetColor, color, seconds);
}

Tween Fill(Image& image, float amount, float seconds) {
    return Property(image, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

Tween MaterialFloat(Image& image, std::string property, float value, float seconds) {
    // The name is copied because the closures outlive this call, and the material is asked for at
    // each step instead of being kept.
    const auto read = [&image, property] { return image.GetMaterial().GetFloat(property); };
    const auto write = [&image, property](float now) { image.GetMaterial().SetFloat(property, now); };
    return detail::LaunchValue(image, read, write, value, seconds);
}

Tween Type(Text& text, std::string content, float seconds) {
    // Each step replaces the whole text, so changes made to it meanwhile are lost. The share
    // follows the ease, OutQuad unless set, so an even pace needs Linear.
    const auto show = [&text, content = std::move(content)](float share) { text.SetText(TypedPart(content, share)); };
    return Value(text, 0, 1, seconds, show);
}

// Cuts the text after a share of its visible letters but keeps every tag, so that what was opened
// is still closed. Half of "<b>Hey</b>" is 1.5 letters, rounded to 2, which gives "<b>He</b>". The
// loop walks the content and its visible form side by side.
std::string TypedPart(std::string_view content, float share) {
    if (share >= 1) return std::string(content);
    const std::string shown = WithoutTags(content);
    std::string_view unread = shown;
    auto lettersLeft = std::lround(static_cast<float>(std::ranges::count_if(shown, BeginsLetter)) * share);

    std::string typed;
    while (!content.empty()) {
        // What looks like a tag is one unless the reader sees it.
        const std::string_view tag = content.front() == '<' ? content.substr(0, content.find('>') + 1) : "";
        // The comparison stops at the next '<', because a real tag may begin there. In "1 <
        // <b>2</b>", shown as "1 < 2", the candidate is "< <b>", but only "< " is compared; it is
        // visible and so counts as text. Without any '>' the candidate is empty and the '<' is
        // text as well.
        if (!tag.empty() && !unread.starts_with(content.substr(0, std::min(tag.size(), content.find('<', 1))))) {
            typed += tag;
            content.remove_prefix(tag.size());
            continue;
        }
        // The count falls at the first byte of a letter and the bytes after it share the outcome,
        // so no letter is cut in half. Once it is negative the loop still runs on, to collect the
        // remaining tags.
        if (BeginsLetter(content.front())) --lettersLeft;
        if (lettersLeft >= 0) typed += content.front();
        content.remove_prefix(1);
        // Removing a prefix from an empty view would be undefined behaviour.
        unread.remove_prefix(unread.empty() ? 0 : 1);
    }
    return typed;
}

}  // namespace engine::Tweens
