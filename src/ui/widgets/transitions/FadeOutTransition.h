/*
 * Fades the panel's alpha from 1 to 0 and, on completion, has Cleanup restore it before the caller
 * is told.
 */
#pragma once

#include "engine/ui/templates/Fields.h"
#include "ui/widgets/transitions/GroupFadeTransition.h"

// Fades the panel out.
class FadeOutTransition : public GroupFadeTransition {
public:
    void Animate(engine::Rect& target, Callback callWhenFinished) override {
        StartFade(target, 1, 0, duration).OnComplete([this, callWhenFinished] { Cleanup(callWhenFinished); });
    }

private:
    engine::Setting<float> duration{this, "duration", 0.3f};
};
