#pragma once

#include <string>

#include "services/AnalyticsReceiver.h"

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

// A receiver of the module layer's analytics reports, with the hooks that only this layer has.
class AppEventDispatcher : public AnalyticsReceiver {
public:
    // Calls the event's hook. An event without one is ignored.
    void Dispatch(EAppEventId appEventId, const AnalyticsArgs& args);

    virtual std::string Name() const = 0;

    virtual void OnRegister(const AnalyticsArgs&) {}
    virtual void OnGameProgress(const AnalyticsArgs&) {}
    virtual void OnRewardVideoAdTotalPaied(const AnalyticsArgs&) {}
};

}  // namespace Narvo::Client::SDK
