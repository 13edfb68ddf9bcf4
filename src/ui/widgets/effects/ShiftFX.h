#pragma once

#include "ui/widgets/effects/RowsFX.h"

// Slides rows in: from alternate sides (mode 0), from one side (1), or from above with the lowest first (2).
class ShiftFX : public RowsFX {
public:
    ShiftFX() : RowsFX(1.5f) {}

    void Show();

private:
    void Mode0();
    void Mode1();
    void Mode2();
    engine::Tween SlideFromSide(engine::Rect& row, bool right) const;

    engine::Setting<int> mode{this, "mode", 0};
    // Mode 1 comes from the right.
    engine::Setting<bool> mode1Reverse{this, "mode1Reverse", false};
};

// Runs the nearest ShiftFX at or above its object whenever that appears.
class ShitfFXTigger : public engine::Widget {
private:
    void WhenEnabled() override { Trigger(); }
    void WhenStarted() override { Trigger(); }
    void Trigger() const;
};
