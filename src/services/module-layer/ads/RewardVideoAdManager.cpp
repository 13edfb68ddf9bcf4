/*
 * Creates one rewarded-video ad and routes show requests to it. Initialize takes the ad from the
 * current factory, so a custom factory must be set first. Show calls made before that find no ad
 * and forward nothing.
 */
#include "services/module-layer/ads/RewardVideoAdManager.h"

#include "engine/Log.h"
#include "framework/client/modules/Engine.h"
#include "framework/core/text/StringUtils.h"
#include "services/module-layer/analytics/AppEventManager.h"

namespace Narvo::Client::SDK {

namespace Log = engine::Log;

namespace {

// Built on first use, so it can be replaced even during static initialization. The editor ad is
// the default.
std::shared_ptr<IRewardVideoAdFactory>& Factory() {
    static std::shared_ptr<IRewardVideoAdFactory> factory = std::make_shared<RewardVideoAdEditorFactory>();
    return factory;
}

}  // namespace

void RewardVideoAdManager::SetRewardVideoAdFactory(std::shared_ptr<IRewardVideoAdFactory> factory) {
    Factory() = std::move(factory);
}

void RewardVideoAdManager::OnCreate(const std::any&) {
    Engine::Require<RewardVideoAdManager, AppEventManager>();
}

engine::Task<bool> RewardVideoAdManager::Initialize() {
    Log::Info("RewardVideoAdManager Init Begin ...");
    const auto ad = Factory()->CreateRewardVideoAd();
    // Kept before the await, so callers can reach the ad while it is still starting. It stays even
    // when the result is false.
    _rewardVideoAd = ad;
    const bool result = co_await ad->Initialize();
    Log::Info("Init RewardVideoAd {} Completed, Result: {}", ad->Name(), Core::StringUtils::ToText(result));
    Log::Info("RewardVideoAdManager Init End ...");
    co_return result;
}

void RewardVideoAdManager::ShowRewardVideoAd(const std::string& from, RewardVideoAd::CompleteCallback completeCallback,
                                             RewardVideoAd::UserData userData) {
    // Reported first, so the click counts even when there is no ad to show.
    AppEventManager::Instance().OnRewardVideoAdButtonClicked(from);
    if (_rewardVideoAd) _rewardVideoAd->ShowAd(from, std::move(completeCallback), std::move(userData));
}

void RewardVideoAdManager::ShowTestUI() {
    if (_rewardVideoAd) _rewardVideoAd->ShowTestUI();
}

}  // namespace Narvo::Client::SDK
