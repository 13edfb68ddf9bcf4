#pragma once

#include <memory>
#include <string>

#include "engine/ScreenProperties.h"

// What the model asks of the screens and the sound directly; everything else goes over the event bus.
// This class itself does nothing, which is all that a run without screens needs. The application installs its own.
class ScreenHost {
public:
    virtual ~ScreenHost() = default;

    static ScreenHost& Current();
    // Null puts the idle host back.
    static void Install(std::unique_ptr<ScreenHost> host);

    // Opens the panel now, not at the next delivery of the bus. `properties` may be null.
    virtual void OpenPanel(const std::string& panelId, engine::ScreenPropertiesPtr properties);
    virtual bool IsPanelShown(const std::string& panelId) const;
    // Has a panel that is sure to open soon with `properties` made, and what it will show drawn, while the screens
    // stand still. `properties` may be null.
    virtual void ReadyPanel(const std::string& panelId, engine::ScreenPropertiesPtr properties);
    // For a panel readied that is not to open after all.
    virtual void ForgetReadiedPanel(const std::string& panelId);
    // Writes on the spinner, if that is open.
    virtual void ShowSpinnerText(const std::string& text);

    virtual void PlaySound(const std::string& soundId);
    virtual void StartBgm();
    virtual void StopBgm();
};
