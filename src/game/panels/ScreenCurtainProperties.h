#pragma once

#include <functional>
#include <utility>

#include "engine/ScreenProperties.h"

// What runs as the screen wipe starts, when it has closed, and when it has opened again. Each may be empty.
struct ScreenCurtainProperties : engine::ScreenProperties {
    using Callback = std::function<void()>;

    Callback startCallback;
    Callback mediumCallback;
    Callback endCallback;

    ScreenCurtainProperties() = default;
    ScreenCurtainProperties(Callback start, Callback medium, Callback end)
        : startCallback(std::move(start)), mediumCallback(std::move(medium)), endCallback(std::move(end)) {}
};
