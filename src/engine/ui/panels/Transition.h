#pragma once

#include <functional>

#include "engine/ui/Widget.h"

namespace engine {

// Animates a screen in or out. It sits on the screen's root, whose template names it.
class Transition : public Widget {
public:
    using Callback = std::function<void()>;

    // Returns at once, and calls back when the animation is over.
    virtual void Animate(Rect& target, Callback callWhenFinished) = 0;
    // Ends a run that is under way without calling back, and leaves everything as it is at rest.
    virtual void Interrupt() {}
    // Told once to the transition that closes its screen.
    virtual void UseForClosing() {}
};

}  // namespace engine
