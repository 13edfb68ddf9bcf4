#pragma once

#include "ui/shell/GamePanel.h"

// The cover with the game's title, which hides the start screen for the first two seconds of its loading. An app-open
// ad could hold it for up to ten, but none is ever shown and nothing sends the ad's events.
class AppOpenAdUI : public GamePanel<> {
public:
    void ShowOpenApp() { _isOpenAdvShowed = true; }

    void OnAppOpenAdShowOpen(const Narvo::EventArgs&) { GoToLoading(); }
    void OnAppOpenAdShow(const Narvo::EventArgs&) { GoToLoading(); }
    void OnAppOpenAdClosed(const Narvo::EventArgs&) { GoToLoading(); }
    void OnAppOpenAdShowError(const Narvo::EventArgs&);
    void OnAppOpenAdIsReady(const Narvo::EventArgs&);

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void AddListeners() override;

    engine::Routine ShortWait();
    engine::Routine LongWait();
    void GoToLoading();

    // The cover has been taken down.
    bool _isLoadingScene = false;
    bool _isOpenAdvShowed = false;
    engine::RoutineHandle _waitRoutine;
};
