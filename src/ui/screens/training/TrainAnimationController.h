#pragma once

#include "engine/ui/animation/Animator.h"

// Keeps an animator's "Show" flag up for as long as its own object is enabled.
class TrainAnimationController : public engine::Widget {
    void WhenEnabled() override {
        if (animator) animator->SetBool("Show", true);
    }

    void WhenDisabled() override {
        if (!animator) return;
        animator->Advance(0);
        animator->SetBool("Show", false);
    }

    engine::Bound<engine::Animator> animator{this, "animator", engine::Need::Optional};
};
