#pragma once

#include "engine/ui/Widget.h"

// Keeps the controls on and below its object from answering while the calendar advances, and in the frame
// between a logout and the closing of its panel.
class AdvanceLock : public engine::Widget {
public:
    void Affect(engine::Appearance& appearance) const override;
};
