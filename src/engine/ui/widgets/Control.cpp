/*
 * Turns a control's state into its look: Affect multiplies a tone onto the shading it is given,
 * and a press also shifts the drawing. The input sets the pointer state that it reads.
 */
#include "engine/ui/widgets/Control.h"

#include "engine/ui/drawing/Painter.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace engine {
namespace {

constexpr Tone HoverTone{.Brightness = 1.1f};
constexpr Tone PressTone{.Brightness = 0.85f};
constexpr Tone GreyedTone{.Grey = true, .Brightness = 0.66f};
constexpr Transform PressShift{.Origin = {0, -2}};

}  // namespace

Ptr<Image> Control::TargetImage() const {
    return GetObject().GetComponent<Image>();
}

Ptr<Text> Control::Label() const {
    return GetObject().GetComponentInChildren<Text>(true);
}

void Control::Affect(Appearance& appearance) const {
    if (!ShowsState) return;
    // Greying comes first, so a control that is not interactable shows no hover or press, whatever
    // the pointer does.
    if (!_interactable) {
        appearance.Shading = appearance.Shading * GreyedTone;
    } else if (_pointer == Pointer::Over) {
        appearance.Shading = appearance.Shading * HoverTone;
    } else if (_pointer == Pointer::Down) {
        appearance.Shading = appearance.Shading * PressTone;
        appearance.ScreenFromLocal = appearance.ScreenFromLocal * PressShift;
    }
}

}  // namespace engine
