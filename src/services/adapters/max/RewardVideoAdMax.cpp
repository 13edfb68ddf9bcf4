/*
 * Connects one MAX ad unit to the base class for rewarded ads. Initialize subscribes to the
 * events, reads the ad id and asks for the first ad; from then on MAX reports through the handlers
 * below, each of which queues the matching base call for the main thread. LoadAd and ShowAd are
 * the calls in the other direction.
 */
#include "services/adapters/max/RewardVideoAdMax.h"

#include "engine/Log.h"
#include "framework/client/settings/ProjectConfig.h"

namespace Narvo::Client::SDK::Max {

namespace Log = engine::Log;

engine::Task<bool> RewardVideoAdMax::Initialize() {
    // The subscriptions come before LoadAd, so that the outcome of the first load can't be missed.
    _sdk->OnAdLoadedEvent.Add({this, &RewardVideoAdMax::OnRewardedAdLoadedEvent});
    _sdk->OnAdLoadFailedEvent.Add({this, &RewardVideoAdMax::OnRewardedAdLoadFailedEvent});
    _sdk->OnAdDisplayedEvent.Add({this, &RewardVideoAdMax::OnRewardedAdDisplayedEvent});
    _sdk->OnAdClickedEvent.Add({this, &RewardVideoAdMax::OnRewardedAdClickedEvent});
    _sdk->OnAdRevenuePaidEvent.Add({this, &RewardVideoAdMax::OnRewardedAdRevenuePaidEvent});
    _sdk->OnAdHiddenEvent.Add({this, &RewardVideoAdMax::OnRewardedAdHiddenEvent});
    _sdk->OnAdDisplayFailedEvent.Add({this, &RewardVideoAdMax::OnRewardedAdFailedToDisplayEvent});
    _sdk->OnAdReceivedRewardEvent.Add({this, &RewardVideoAdMax::OnRewardedAdReceivedRewardEvent});

    // Must be set before LoadAd, which passes it to MAX.
    _adId = ProjectConfig::GetConfig<std::string>("max_reward_video_ad_id", "");
    Log::Info("Max ad id: " + _adId);
    LoadAd();
    // Yields true once the load is asked for; whether an ad arrives is told later by the load
    // events.
    co_return true;
}

void RewardVideoAdMax::LoadAd() {
    // MAX may still be starting when the first load is due. No request goes out then, and
    // LoadAdAfter is given 10 seconds instead.
    if (_sdk->IsInitialized()) {
        _sdk->LoadRewardedAd(_adId);
        return;
    }
    Log::Info("Max has not initialized, try load ad again after 10s");
    LoadAdAfter(10);
}

void RewardVideoAdMax::ShowAd(const std::string& from, CompleteCallback completeCallback, UserData userData) {
    // The base class gets the callback and user data before MAX is asked to show anything, as the
    // events of the show end in base class calls. If no ad is ready, MAX isn't called.
    RewardVideoAd::ShowAd(from, std::move(completeCallback), std::move(userData));
    if (IsReady()) _sdk->ShowRewardedAd(_adId);
}

void RewardVideoAdMax::OnRewardedAdLoadedEvent() {
    QueueOnMainThread([this] { OnAdPrepareSucc(); });
}

void RewardVideoAdMax::OnRewardedAdLoadFailedEvent(const std::string&, const ErrorInfo& error) {
    // The error is captured by value, because the queued call may run after the event's reference
    // has ended.
    QueueOnMainThread([this, error] { OnAdPrepareFailed(error.Code, error.Message); });
}

void RewardVideoAdMax::OnRewardedAdDisplayedEvent() {
    QueueOnMainThread([this] { OnAdOpened(); });
}

void RewardVideoAdMax::OnRewardedAdFailedToDisplayEvent(const std::string&, const ErrorInfo& error) {
    QueueOnMainThread([this, error] { OnAdError(error.Code, error.Message); });
}

void RewardVideoAdMax::OnRewardedAdClickedEvent() {
    QueueOnMainThread([this] { OnAdClicked(); });
}

void RewardVideoAdMax::OnRewardedAdHiddenEvent() {
    QueueOnMainThread([this] { OnAdClosed(); });
}

void RewardVideoAdMax::OnRewardedAdReceivedRewardEvent() {
    QueueOnMainThread([this] { OnAdRewarded(); });
}

void RewardVideoAdMax::OnRewardedAdRevenuePaidEvent(const std::string&, const AdInfo& ad) {
    // Copied for the same reason as the errors above. The description goes only to the log, while
    // the revenue and the network name go to the base class.
    QueueOnMainThread([this, ad] {
        Log::Info("AdInfo: " + ad.Description);
        OnAdPaied(ad.Revenue, {{"network", ad.NetworkName}});
    });
}

}  // namespace Narvo::Client::SDK::Max
