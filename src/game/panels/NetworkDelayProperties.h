#pragma once

#include "engine/ScreenProperties.h"

// How the busy spinner behaves.
struct NetworkDelayProperties : engine::ScreenProperties {
    bool showProcessingText = false;
    // Whether a tap closes it once it has been up for ten seconds.
    bool canClose = false;

    NetworkDelayProperties() = default;
    NetworkDelayProperties(bool showProcessing, bool canClose)
        : showProcessingText(showProcessing), canClose(canClose) {}
};
