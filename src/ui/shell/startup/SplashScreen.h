#pragma once

#include "engine/ui/Widgets.h"

// Fades the ballpark in, and then makes the application's only change of scene.
class SplashScreen : public engine::Widget {
public:
    static constexpr const char* NextScene = "Loading";

private:
    void WhenStarted() override;

    engine::Bound<engine::Image> background{this, "background"};
};
