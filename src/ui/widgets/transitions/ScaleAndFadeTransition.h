#pragma once

#include "engine/ui/templates/Fields.h"
#include "ui/widgets/transitions/GroupFadeTransition.h"

// Fades the panel while its content, the first child, grows with a small bounce or shrinks to nothing.
class ScaleAndFadeTransition : public GroupFadeTransition {
public:
    void Animate(engine::Rect& target, Callback callWhenFinished) override;
    void Interrupt() override;
    void UseForClosing() override { isOutAnimation = true; }

private:
    engine::Setting<bool> isOutAnimation{this, "isOutAnimation", false};
    engine::Setting<float> duration{this, "duration", 0.5f};
    // Of the shrinking.
    engine::Setting<engine::Ease> ease{this, "ease", engine::Ease::Linear};

    engine::Handle<engine::Rect> _content;
    engine::Tween _scale;
};
