#pragma once

#include "engine/ui/Widget.h"

// Plays its object's animator state "RedPoint" once each time the dot turns on, as soon as no window is open.
class RedPointTrigger : public engine::Widget {
public:
    void Play(bool t);
    bool CanShow() const;

private:
    void WhenStarted() override;
    void Update() override;

    bool _flag = false;
    bool _canPlay = false;
    engine::Handle<engine::SceneObject> _windowLayer;
};
