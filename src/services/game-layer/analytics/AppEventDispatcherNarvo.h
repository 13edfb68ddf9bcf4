#pragma once

#include "services/game-layer/analytics/AppEventDispatcher.h"

namespace Narvo::SDK::ThirdPart::Narvo::AppEvent {

// Forwards sign-ins, online time, stage passes, money changes and ad events to our own collector.
class AppEventDispatcherNarvo : public AppEventDispatcher {
public:
    static std::string URL();

    // Registers one collector with the analytics hub.
    static void InitOnRuntime();

    std::string getDispatcherName() const override { return "AppEventDispatcherNarvo"; }

    void OnLogin(const AnalyticsArgs& args) override;
    void OnUpdateOnlineTime(const AnalyticsArgs& args) override;
    void OnMoneyChanged(const AnalyticsArgs& args) override;
    void OnStagePass(const AnalyticsArgs& args) override;
    void OnRewardVideoAdPrepareSucc(const AnalyticsArgs& args) override;
    void OnRewardVideoAdPrepareFiled(const AnalyticsArgs& args) override;
    void OnRewardVideoAdOpened(const AnalyticsArgs& args) override;
    void OnRewardVideoAdRewarded(const AnalyticsArgs& args) override;
    void OnRewardVideoAdPaied(const AnalyticsArgs& args) override;
    void OnBannerAdPrepareSucc(const AnalyticsArgs& args) override;
    void OnBannerAdPrepareFiled(const AnalyticsArgs& args) override;
    void OnBannerAdOpened(const AnalyticsArgs& args) override;
    void OnAppOpenAdOpened(const AnalyticsArgs& args) override;
    void OnAppOpenAdPrepareSucc(const AnalyticsArgs& args) override;
    void OnAppOpenAdPrepareFailed(const AnalyticsArgs& args) override;
    void OnAppOpenAdPaid(const AnalyticsArgs& args) override;

    // Sends one record. The reply is only logged, and nothing is sent twice.
    static void OnEvent(engine::Json record);
};

}  // namespace Narvo::SDK::ThirdPart::Narvo::AppEvent
