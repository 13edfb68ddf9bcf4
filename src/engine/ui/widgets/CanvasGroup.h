#pragma once

#include "engine/ui/templates/Fields.h"

namespace engine {

// Fades an object with all below it, and can take them all out of play.
class CanvasGroup : public Widget {
public:
    // The object's group, added if it has none.
    static CanvasGroup& Of(SceneObject& object);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    // When false, controls still stop taps but do not answer them.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // When false, taps pass through.
    bool BlocksInput() const { return _blocksInput; }
    void SetBlocksInput(bool blocks) { _blocksInput = blocks; }

    void Affect(Appearance& appearance) const override;

private:
    Setting<float> _alpha{this, "alpha", 1};
    Setting<bool> _interactable{this, "interactable", true};
    Setting<bool> _blocksInput{this, "blocksInput", true};
};

}  // namespace engine
