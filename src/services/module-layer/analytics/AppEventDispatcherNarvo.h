#pragma once

#include "services/module-layer/Factories.h"
#include "services/module-layer/analytics/AppEventDispatcher.h"

namespace Narvo::Client::SDK::Narvo {

// Posts one JSON record for each sign-in, progress step and ad event to our own collector, and never waits for it.
class AppEventDispatcherNarvo : public AppEventDispatcher {
public:
    std::string Name() const override { return "Narvo"; }

    void OnRegister(const AnalyticsArgs& args) override;
    void OnLogin(const AnalyticsArgs& args) override;
    void OnGameProgress(const AnalyticsArgs& args) override;
    void OnRewardVideoAdPrepareSucc(const AnalyticsArgs& args) override;
    void OnRewardVideoAdPrepareFiled(const AnalyticsArgs& args) override;
    void OnRewardVideoAdOpened(const AnalyticsArgs& args) override;
    void OnRewardVideoAdRewarded(const AnalyticsArgs& args) override;
    void OnRewardVideoAdPaied(const AnalyticsArgs& args) override;
};

using AppEventDispatcherNarvoFactory = AppEventDispatcherFactory<AppEventDispatcherNarvo>;

}  // namespace Narvo::Client::SDK::Narvo
