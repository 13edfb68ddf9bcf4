#pragma once

#include <string>
#include <vector>

#include "engine/ui/panels/Camera.h"
#include "engine/ui/panels/ScreenFrame.h"
#include "framework/client/EventManager.h"
#include "game/config/ScreenIds.h"

// What the frame begins with.
struct UISettings {
    // Made at the start instead of at their first showing.
    std::vector<std::string> Screens;
    // Empty for none.
    std::string FirstScreen = ScreenIds::LoadingUI;
};

// Owns the frame that holds every screen, and is the only receiver of the three panel events.
class UIController : public ComponentSingleton<UIController> {
public:
    UISettings defaultUISettings;

    // At once, where the event waits for the bus.
    void OpenPanel(const std::string& id, const engine::ScreenPropertiesPtr& properties = nullptr);
    // These two know only panels that have been made, and no windows.
    engine::Ptr<engine::Screen> GetScreenById(const std::string& id) const;
    bool IsPanelShow(const std::string& id) const;

    const engine::Camera& GetUICamera() const { return engine::Camera::Main(); }
    // Null until the controller has started.
    engine::Ptr<engine::ScreenFrame> Frame() const { return _uiFrame.Get(); }

private:
    void WhenStarted() override;
    void Update() override;
    void WhenDestroyed() override;

    void OnOpenPanel(const Narvo::EventArgs& args);
    void OnClosePanel(const Narvo::EventArgs& args);
    void OnCloseAll();
    bool ShowsOnlyTheHub() const;

    engine::Handle<engine::ScreenFrame> _uiFrame;
    bool _isBannerShow = false;
};
