#pragma once

#include <memory>

namespace engine {

// The base of the record that a screen is opened with. It lives apart from the widgets, so that the model can fill
// one without them.
struct ScreenProperties {
    ScreenProperties() = default;
    ScreenProperties(const ScreenProperties&) = default;
    ScreenProperties& operator=(const ScreenProperties&) = default;
    virtual ~ScreenProperties() = default;
};

using ScreenPropertiesPtr = std::shared_ptr<ScreenProperties>;

}  // namespace engine
