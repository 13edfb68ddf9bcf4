#pragma once

#include <string>

#include "services/AnalyticsArgs.h"

namespace Narvo::Client::SDK {

enum class EAppEventId {
    OnRegister,
    OnLogin,
    OnLogout,
    OnCreaterRole,
    OnEnterGame,
    OnGameProgress,
    OnRewardVideoAdPrepareSucc,
    OnRewardVideoAdPrepareFailed,
    OnRewardVideoAdButtonShowed,
    OnRewardVideoAdButtonClicked,
    OnRewardVideoAdOpened,
    OnRewardVideoAdClosed,
    OnRewardVideoAdError,
    OnRewardVideoAdClicked,
    OnRewardVideoAdRewarded,
    OnRewardVideoAdPaied,
    OnRewardVideoAdPaied001,
    OnRewardVideoAdTotalPaied,
    OnCustomEvent = 19,
};

// A receiver of the module layer's analytics reports. It overrides the hooks of the events that it forwards, and may
// use the arguments only during the call.
class AppEventDispatcher {
public:
    virtual ~AppEventDispatcher() = default;

    // Calls the event's hook. An event without one is ignored.
    void Dispatch(EAppEventId appEventId, const AnalyticsArgs& args);

    virtual std::string Name() const = 0;

    virtual void OnRegister(const AnalyticsArgs&) {}
    virtual void OnLogin(const AnalyticsArgs&) {}
    virtual void OnLogout(const AnalyticsArgs&) {}
    virtual void OnGameProgress(const AnalyticsArgs&) {}
    virtual void OnRewardVideoAdPrepareSucc(const AnalyticsArgs&) {}
    virtual void OnRewardVideoAdPrepareFiled(const AnalyticsArgs&) {}
    virtual void OnRewardVideoAdButtonShowed(const AnalyticsArgs&) {}
    virtual void OnRewardVideoAdButtonClicked(const AnalyticsArgs&) {}
    virtual void OnRewardVideoAdOpened(const AnalyticsArgs&) {}
    virtual void OnRewardVideoAdClosed(const AnalyticsArgs&) {}
    virtual void OnRewardVideoAdError(const AnalyticsArgs&) {}
    virtual void OnRewardVideoAdClicked(const AnalyticsArgs&) {}
    virtual void OnRewardVideoAdRewarded(const AnalyticsArgs&) {}
    virtual void OnRewardVideoAdPaied(const AnalyticsArgs&) {}
    virtual void OnRewardVideoAdPaied001(const AnalyticsArgs&) {}
    virtual void OnRewardVideoAdTotalPaied(const AnalyticsArgs&) {}
    virtual void OnCustomEvent(const AnalyticsArgs&) {}
};

}  // namespace Narvo::Client::SDK
