#pragma once

#include <functional>
#include <utility>

#include "ui/shell/GamePanel.h"

// What follows from taking an offered update, and from declining it. Either may be empty.
struct AskUpdateProperties : engine::ScreenProperties {
    std::function<void()> confirmAction;
    std::function<void()> cancelAction;

    AskUpdateProperties() = default;
    AskUpdateProperties(std::function<void()> confirmAction, std::function<void()> cancelAction)
        : confirmAction(std::move(confirmAction)), cancelAction(std::move(cancelAction)) {}
};

// Offers a newer version of the game.
class AskUpdateUI : public GamePanel<AskUpdateProperties> {
    void AddListeners() override;
    void OnPropertiesSet() override { PlaySound(SoundId::PANEL_POPUP); }

    engine::Bound<engine::Button> confirmBtn{this, "confirmBtn"};
    engine::Bound<engine::Button> cancelBtn{this, "cancelBtn"};
    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};
};

// What follows from taking a mandatory update. It may be empty.
struct ForceUpdateProperties : engine::ScreenProperties {
    std::function<void()> action;

    explicit ForceUpdateProperties(std::function<void()> action = nullptr) : action(std::move(action)) {}
};

// Demands a newer version of the game, and offers no other way out.
class ForceUpdateUI : public GamePanel<ForceUpdateProperties> {
    void AddListeners() override;
    void OnPropertiesSet() override { PlaySound(SoundId::PANEL_POPUP); }

    engine::Bound<engine::Button> updateBtn{this, "updateBtn"};
};
