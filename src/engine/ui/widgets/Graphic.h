#pragma once

#include "engine/ui/Color.h"
#include "engine/ui/Widget.h"

namespace engine {

class Painter;

// A widget that draws, in one colour, beneath its object's children. SetEnabled(false) hides it alone. The screen finds
// out by itself when a drawing has changed.
class Graphic : public Widget {
public:
    static constexpr KindMark<Graphic> OwnKind{ComponentKind::Graphic};
    Graphic() { MarkKind(OwnKind.Bit); }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { _color.A = alpha; }
    // Whether taps stop here instead of reaching what lies beneath.
    void SetBlocksInput(bool blocks) { GetRect().BlocksInput = blocks; }

    virtual void Paint(Painter& painter) const = 0;

    virtual Extent MeasureWidth() const { return {}; }
    virtual Extent MeasureHeight(float /*width*/) const { return {}; }

private:
    Color _color;
};

}  // namespace engine
