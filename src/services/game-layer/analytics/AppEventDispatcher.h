#pragma once

#include <string>

#include "services/AnalyticsReceiver.h"

namespace Narvo::SDK {

// A receiver of the game's analytics reports, with the hooks that only this layer has.
class AppEventDispatcher : public AnalyticsReceiver {
public:
    // Calls the hook of the event that the arguments name, or OnCustomEvent when there is none.
    void Dispatch(const AnalyticsArgs& args);

    // Also the name of the environment switch that turns the dispatcher off.
    virtual std::string getDispatcherName() const = 0;

    virtual void OnCreateRole(const AnalyticsArgs&) {}
    virtual void OnEnterGame(const AnalyticsArgs&) {}
    virtual void OnLeaveGame(const AnalyticsArgs&) {}
    virtual void OnComplateGuide(const AnalyticsArgs&) {}
    virtual void OnMoneyChanged(const AnalyticsArgs&) {}
    virtual void OnEarthCupFinish(const AnalyticsArgs&) {}
    virtual void OnEarthCupJoin(const AnalyticsArgs&) {}
    virtual void OnEuroLeagueCupFinish(const AnalyticsArgs&) {}
    virtual void OnNewRegister(const AnalyticsArgs&) {}
    virtual void OnNewLogin(const AnalyticsArgs&) {}
    virtual void OnlineStatistic(const AnalyticsArgs&) {}
    virtual void SetUserProperties(const AnalyticsArgs&) {}
    virtual void AddUserProperties(const AnalyticsArgs&) {}
    virtual void OnUpdateOnlineTime(const AnalyticsArgs&) {}
    virtual void OnBannerAdPrepareSucc(const AnalyticsArgs&) {}
    virtual void OnBannerAdPrepareFiled(const AnalyticsArgs&) {}
    virtual void OnBannerAdOpened(const AnalyticsArgs&) {}
    virtual void OnBannerAdClosed(const AnalyticsArgs&) {}
    virtual void OnStageEnter(const AnalyticsArgs&) {}
    virtual void OnStagePass(const AnalyticsArgs&) {}
    virtual void OnStageFail(const AnalyticsArgs&) {}
    virtual void OnAppOpenAdClosed(const AnalyticsArgs&) {}
    virtual void OnAppOpenAdOpened(const AnalyticsArgs&) {}
    virtual void OnAppOpenAdImpression(const AnalyticsArgs&) {}
    virtual void OnAppOpenAdOpenFailed(const AnalyticsArgs&) {}
    virtual void OnAppOpenAdPrepareSucc(const AnalyticsArgs&) {}
    virtual void OnAppOpenAdPrepareFailed(const AnalyticsArgs&) {}
    virtual void OnAppOpenAdPaid(const AnalyticsArgs&) {}
};

}  // namespace Narvo::SDK
