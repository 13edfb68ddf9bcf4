/*
 * The entrance spans several frames, so its state lives in two members: the queue of hidden
 * buttons and the running tweens. Animate fills them and Interrupt empties them.
 */
#pragma once

#include <vector>

#include "engine/ui/panels/Transition.h"
#include "engine/ui/templates/Fields.h"
#include "engine/ui/tween/Tween.h"
#include "engine/ui/widgets/Button.h"

// Scales a window in, and then brings in its listed buttons one after another.
class WindowFX : public engine::Transition {
public:
    // The target is ignored; what gets scaled is the bound `panel`.
    void Animate(engine::Rect& target, Callback callWhenFinished) override;
    void Interrupt() override;

private:
    struct HeldButton {
        engine::Handle<engine::Button> Button;
        bool KeptRoom;
    };

    // Being disabled ends the entrance at once, so no button is left hidden with a changed
    // KeepsRoom.
    void WhenDisabled() override { Interrupt(); }
    void HoldBackButtons();
    engine::Routine ShowButton(Callback callWhenFinished);
    // The queue must not be empty, and the button at its front must still exist.
    engine::Button& ReleaseNextButton();

    engine::Setting<float> startSize{this, "startSize", 0.5f};
    engine::Setting<float> showTime{this, "showTime", 0.2f};
    engine::Bound<engine::Rect> panel{this, "panel"};
    engine::BoundList<engine::Button> buttons{this, "buttons", engine::Need::Optional};

    std::vector<HeldButton> _showButtons;  // those still to come
    std::vector<engine::Tween> _tweens;
};
