/*
 * Declares the bar that moves an open career between its panels. The tap handlers decide whether a
 * switch is allowed, SwitchTo carries it out, and Select records the result in _curPanel.
 */
#pragma once

#include <string>

#include "ui/shell/hub/CareerPanel.h"

// The tab bar of an open career. One tab's panel is open at a time.
class NavigationUI : public CareerPanel {
public:
    // The honor tab bounces as a new honor lands in it.
    void PlayHonorAccept();

private:
    void AddListeners() override;
    void OnPropertiesSet() override;
    void WhileHiding() override;

    void OnUserPanelOpen();
    void OnTrainPanelOpen();
    void OnMainPanelOpen();
    void OnClubPanelOpen();
    void OnHonorPanelOpen();
    void OnTutorialTrigger(const Narvo::EventArgs& args);
    void OnRedPoint();

    // Does not check whether the panel is already open; a handler that needs this must test it
    // first.
    void SwitchTo(const std::string& panel);
    // Changes the bar and _curPanel only. The panel itself has to be opened by the caller.
    void Select(const std::string& panel);

    engine::Bound<engine::Button> userBtn{this, "userBtn"};
    engine::Bound<engine::Button> trainBtn{this, "trainBtn"};
    engine::Bound<engine::Button> mainBtn{this, "mainBtn"};
    engine::Bound<engine::Button> clubBtn{this, "clubBtn"};
    engine::Bound<engine::Button> honorBtn{this, "honorBtn"};
    engine::Bound<engine::SceneObject> leftImage{this, "leftImage"};
    engine::Bound<engine::SceneObject> leftMiddleImage{this, "leftMiddleImage"};
    engine::Bound<engine::SceneObject> middleImage{this, "middleImage"};
    engine::Bound<engine::SceneObject> rightMiddleImage{this, "rightMiddleImage"};
    engine::Bound<engine::SceneObject> rightImage{this, "rightImage"};
    engine::Bound<engine::SceneObject> trainRedPoint{this, "trainRedPoint"};
    engine::Bound<engine::SceneObject> honorRedPoint{this, "honorRedPoint"};
    engine::Bound<engine::SceneObject> userRedPoint{this, "userRedPoint"};

    // The panel to close at the next switch or when the bar hides, so it must always match the
    // highlighted tab.
    std::string _curPanel = ScreenIds::MainUI;
};
