#pragma once

#include "engine/Signal.h"
#include "engine/ui/widgets/Control.h"

namespace engine {

// A control that reports its taps.
class Button : public Control {
public:
    void Tap() override { OnClick(); }

    Signal<> OnClick;
};

}  // namespace engine
