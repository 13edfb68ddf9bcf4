#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class Image;
class Text;

// A widget that answers taps on its rect. One that is not interactable is greyed; SetEnabled(false) silences it and
// leaves its look alone.
class Control : public Widget {
public:
    static constexpr KindMark<Control> OwnKind{ComponentKind::Control};
    Control() { MarkKind(OwnKind.Bit); }

    enum class Pointer { Away, Over, Down };

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool AcceptsTaps() const { return _interactable && IsActiveAndEnabled(); }

    // The image on its own object, and the first text below it.
    Ptr<Image> TargetImage() const;
    Ptr<Text> Label() const;

    // Called by the input.
    virtual void Tap() = 0;
    void SetPointer(Pointer pointer) { _pointer = pointer; }

    void Affect(Appearance& appearance) const override;

    // Whether hover, press and the greyed state show.
    bool ShowsState = true;

protected:
    void WhenDisabled() override { _pointer = Pointer::Away; }

private:
    bool _interactable = true;
    Pointer _pointer = Pointer::Away;
};

}  // namespace engine
