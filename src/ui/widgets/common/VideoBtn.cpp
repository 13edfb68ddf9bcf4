/*
 * Puts a reward ad behind the button on its own object. InitCallback stores the ad's id and the
 * callbacks and starts listening; RemoveListener stops the listening but keeps the callbacks. A
 * tap asks checkFunc first, and an empty one lets the ad through.
 */
#include "ui/widgets/common/VideoBtn.h"

#include "services/module-layer/ads/RewardVideoAdManager.h"

VideoBtn& VideoBtn::InitCallback(VideoConfig::VideoId videoId, std::function<void()> rewardCallback,
                                 std::function<bool()> checkFunc) {
    OwnButton().OnClick.Add({this, &VideoBtn::OnClick});
    _videoId = videoId;
    _rewardCallback = std::move(rewardCallback);
    _checkFunc = std::move(checkFunc);
    return *this;
}

void VideoBtn::RemoveListener() {
    OwnButton().OnClick.Remove({this, &VideoBtn::OnClick});
}

void VideoBtn::OnReward() {
    // A copy, since the reward may bind the button anew.
    if (const auto reward = _rewardCallback) reward();
}

engine::Button& VideoBtn::OwnButton() const {
    return *GetObject().GetComponent<engine::Button>();
}

void VideoBtn::OnClick() {
    if (_checkFunc && !_checkFunc()) return;
    // OnReward reads _rewardCallback when the ad reports back, so a callback bound since the tap
    // is the one that runs.
    const engine::Listener<> reward{this, &VideoBtn::OnReward};
    Narvo::Client::SDK::RewardVideoAdManager::Instance().ShowRewardVideoAd(VideoConfig::Name(_videoId),
                                                                           [reward](const auto&) { reward(); });
}
