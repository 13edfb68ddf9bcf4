/*
 * Folds a group's fade and input switches into the appearance handed to it, so a group can only
 * dim or restrict what was passed in.
 */
#include "engine/ui/widgets/CanvasGroup.h"

#include <algorithm>

#include "engine/ui/drawing/Painter.h"

namespace engine {

CanvasGroup& CanvasGroup::Of(SceneObject& object) {
    const auto known = object.GetComponent<CanvasGroup>();
    return known ? *known : object.AddComponent<CanvasGroup>();
}

void CanvasGroup::Affect(Appearance& appearance) const {
    appearance.Alpha *= std::clamp(*_alpha, 0.f, 1.f);
    appearance.Interactable &= *_interactable;
    appearance.TakesInput &= *_blocksInput;
}

}  // namespace engine
