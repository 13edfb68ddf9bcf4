#pragma once

#include "engine/ScreenProperties.h"

// How many diamonds have just been credited.
struct DiamondGetUIProperties : engine::ScreenProperties {
    explicit DiamondGetUIProperties(int gained = 0) : diamond(gained) {}

    int diamond;
};
