#pragma once

#include "engine/ScreenProperties.h"

// The kind of warning that the notice is opened for.
struct WarningUIProperties : engine::ScreenProperties {
    int WarningType = 0;

    WarningUIProperties() = default;
    explicit WarningUIProperties(int type) : WarningType(type) {}
};
