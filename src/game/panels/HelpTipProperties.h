#pragma once

#include "engine/ScreenProperties.h"

// The row of cfg_helpTips that the help pop-up shows.
struct HelpTipProperties : engine::ScreenProperties {
    int id = 0;

    HelpTipProperties() = default;
    explicit HelpTipProperties(int id) : id(id) {}
};
