#pragma once

#include "engine/ui/Widget.h"

// Keeps the controls on and below its object from answering while the calendar advances.
class AdvanceLock : public engine::Widget {
public:
    void Affect(engine::Appearance& appearance) const override;
};
