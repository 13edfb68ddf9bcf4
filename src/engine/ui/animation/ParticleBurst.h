#pragma once

#include <vector>

#include "engine/Random.h"
#include "engine/ui/templates/Fields.h"
#include "engine/ui/widgets/Graphic.h"

namespace engine {

// Sparks that fly out from the middle of its rect and fade. It plays whenever its object becomes active.
class ParticleBurst : public Graphic {
public:
    void Play();
    void Stop() { _sparks.clear(); }
    bool IsPlaying() const { return !_sparks.empty(); }

    void Paint(Painter& painter) const override;

private:
    struct Spark {
        Vec2 Travel;
        Color Tint;
        float Size = 0;
        float Age = 0;  // a share of its life; below 0 it is not out yet
    };

    void WhenEnabled() override { Play(); }
    void Update() override;
    Spark NewSpark(float age);

    Setting<int> _count{this, "count", 24};
    Setting<float> _seconds{this, "seconds", 0.9f};
    Setting<float> _reach{this, "reach", 160};
    Setting<float> _fall{this, "fall", 40};
    Setting<float> _sparkSize{this, "sparkSize", 10};
    Setting<std::vector<Color>> _tints{this, "tints"};
    // Goes on sparkling instead of bursting once.
    Setting<bool> _loop{this, "loop", false};

    std::vector<Spark> _sparks;
    RandomSource _random{1};  // its own, so that a sparkle never changes a career
};

}  // namespace engine
