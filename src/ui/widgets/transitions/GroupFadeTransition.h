#pragma once

#include "engine/ui/panels/Transition.h"
#include "engine/ui/tween/Tween.h"

// The base of the transitions that fade a panel as a whole.
class GroupFadeTransition : public engine::Transition {
public:
    void Interrupt() override;

protected:
    // Also stops whatever moves the panel itself.
    engine::Tween StartFade(engine::Rect& target, float from, float to, float seconds);
    // Puts the panel to rest, and only then calls back, since the callback may start its next transition.
    void Cleanup(const Callback& callWhenFinished);

private:
    engine::Handle<engine::SceneObject> _panel;
    engine::Tween _fade;
};
