#pragma once

#include "engine/ui/Widgets.h"
#include "engine/ui/tween/Tween.h"

// Closes a spotlight in on a crown, which pops with three stars. Its object also needs a DialogFX, and an animator with
// the state "Crown".
class CrownTrigger : public engine::Widget {
public:
    // Only the first showing darkens the screen and ends in the speech bubble.
    void Play(bool first, engine::Tween::Callback endCallback);
    // Whether nothing is shown but the hub and its bar.
    static bool CanShow();

private:
    void ShowCrown(bool show);
    void Pop();
    engine::Routine End();
    void SetDarkness(float alpha);

    bool isFirst = false;
    engine::Bound<engine::Rect> Crown{this, "Crown"};
    engine::Bound<engine::SceneObject> start1{this, "start1"};
    engine::Bound<engine::SceneObject> start2{this, "start2"};
    engine::Bound<engine::SceneObject> start3{this, "start3"};
    engine::Bound<engine::Image> background{this, "background"};
    engine::Tween::Callback _endCb;
};
