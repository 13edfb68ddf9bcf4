/*
 * Shows an endlessly turning circle with an optional text, and ignores taps until a wait has run
 * out.
 */
#pragma once

#include <optional>
#include <string>

#include "game/panels/NetworkDelayProperties.h"
#include "ui/shell/GamePanel.h"

// The busy spinner. Whoever opens it must close it on every outcome.
class NetworkDelayUI : public GamePanel<NetworkDelayProperties> {
public:
    // Without a message, the text and its visibility stay as they are.
    void ShowNetwordDelayText(const std::optional<std::string>& msg);

private:
    void WhenCreated() override;
    void AddListeners() override;
    void OnPropertiesSet() override;
    void WhileHiding() override;

    void StartSpin();
    void OnTapAnywhere();

    engine::Bound<engine::Rect> circle{this, "circle"};
    engine::Bound<engine::Button> btn{this, "btn"};
    engine::Bound<engine::SceneObject> processingTextGo{this, "processingTextGo"};

    // False at each opening; the end of _wait sets it to Properties->canClose.
    bool _canClose = false;
    engine::Tween _rotateTween;
    engine::Tween _wait;
};
