#pragma once

#include "ui/shell/GamePanel.h"

// The hidden diagnostics of the build, and the upload of its log.
class DebugUI : public GamePanel<> {
private:
    void AddListeners() override;
    void OnPropertiesSet() override;

    engine::Bound<engine::Button> ConfirmButton{this, "ConfirmButton"};
    engine::Bound<engine::Button> UploadButton{this, "UploadButton"};
    // Layout fits the scrolling content to it.
    engine::Bound<engine::Text> DescText{this, "DescText"};
};
