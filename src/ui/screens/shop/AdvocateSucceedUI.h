/*
 * Declares a panel that reports a finished deal: it reads the money from its properties, and its
 * one button just closes it.
 */
#pragma once

#include "game/panels/AdvoacteSucceedProperties.h"
#include "ui/shell/GamePanel.h"

// Celebrates an endorsement deal and shows what it paid.
class AdvocateSucceedUI : public GamePanel<AdvoacteSucceedProperties> {
    void AddListeners() override { CloseOnTap(confirmBtn); }
    void OnPropertiesSet() override;

    engine::Bound<engine::Text> contentText{this, "contentText"};
    engine::Bound<engine::Text> result{this, "result"};
    engine::Bound<engine::Button> confirmBtn{this, "confirmBtn"};
};
