#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/tween/Tweens.h"

// The halo of an honor that the player holds: a pop and a burst, then two layers of rays that turn and breathe.
class HonorAnimation : public engine::Widget {
public:
    void Play();
    void Init();
    void EnableHalo() { ShowHalo(true); }
    void DisableHalo() { ShowHalo(false); }

private:
    void Update() override;
    void WhenDisabled() override { _sequence.Kill(); }

    void ShowHalo(bool show);

    // Degrees a second.
    engine::Setting<float> angleSpeed{this, "angleSpeed", 1};
    engine::Bound<engine::Image> halo{this, "halo"};
    // Holds exactly two images.
    engine::Bound<engine::Rect> haloGroup{this, "haloGroup"};
    engine::Bound<engine::Image> honor{this, "honor"};
    engine::Bound<engine::SceneObject> particle{this, "particle"};

    engine::Tween _sequence;
    bool _canRotate = false;
};
