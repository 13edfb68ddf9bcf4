#pragma once

#include "game/panels/ScreenHost.h"

// Takes the model's direct requests to the real screens and the real sound.
class UIScreenHost final : public ScreenHost {
public:
    void OpenPanel(const std::string& panelId, engine::ScreenPropertiesPtr properties) override;
    bool IsPanelShown(const std::string& panelId) const override;
    void ReadyPanel(const std::string& panelId, engine::ScreenPropertiesPtr properties) override;
    void ForgetReadiedPanel(const std::string& panelId) override;
    void ShowSpinnerText(const std::string& text) override;

    void PlaySound(const std::string& soundId) override;
    void StartBgm() override;
    void StopBgm() override;
};
