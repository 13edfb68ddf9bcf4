/*
 * Declares the rewarded ad that is backed by MAX. The public overrides turn the game's calls into
 * calls on the shared IMaxSdk, and the private handlers, subscribed in Initialize, carry MAX's
 * answers back.
 */
#pragma once

#include "services/adapters/max/IMaxSdk.h"
#include "services/module-layer/ads/RewardVideoAd.h"

namespace Narvo::Client::SDK::Max {

// Loads and shows the rewarded ads of one MAX ad unit, and hands MAX's events to the base class on the main thread.
class RewardVideoAdMax : public RewardVideoAd {
public:
    explicit RewardVideoAdMax(std::shared_ptr<IMaxSdk> sdk) : _sdk(std::move(sdk)) {}

    std::string Name() const override { return "Max"; }
    // The id is tested first, so before Initialize has read one this is false without a call to
    // MAX.
    bool IsReady() const override { return !_adId.empty() && _sdk->IsRewardedAdReady(_adId); }
    engine::Task<bool> Initialize() override;
    void LoadAd() override;
    void ShowAd(const std::string& from, CompleteCallback completeCallback, UserData userData) override;
    void ShowTestUI() override { _sdk->ShowMediationDebugger(); }

private:
    void OnRewardedAdLoadedEvent();
    // The handlers with parameters are those that pass on details of the event, an error or a
    // payment; the others need only the fact that it happened.
    void OnRewardedAdLoadFailedEvent(const std::string& adId, const ErrorInfo& error);
    void OnRewardedAdDisplayedEvent();
    void OnRewardedAdFailedToDisplayEvent(const std::string& adId, const ErrorInfo& error);
    void OnRewardedAdClickedEvent();
    void OnRewardedAdHiddenEvent();
    void OnRewardedAdReceivedRewardEvent();
    void OnRewardedAdRevenuePaidEvent(const std::string& adId, const AdInfo& ad);

    std::shared_ptr<IMaxSdk> _sdk;
    std::string _adId;
};

using RewardVideoAdMaxFactory = RewardVideoAdFactory<RewardVideoAdMax>;

}  // namespace Narvo::Client::SDK::Max
