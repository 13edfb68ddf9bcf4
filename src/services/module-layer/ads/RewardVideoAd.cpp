#include "services/module-layer/ads/RewardVideoAd.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/Preferences.h"
#include "framework/client/modules/EventManager.h"
#include "framework/client/tasks/DelayTaskService.h"
#include "framework/client/tasks/MainThreadTaskService.h"
#include "services/module-layer/ads/RewardVideoAdManager.h"
#include "services/module-layer/analytics/AppEventManager.h"

namespace Narvo::Client::SDK {

namespace Log = engine::Log;
namespace Preferences = engine::Preferences;

namespace {

constexpr const char* WatchedCountKey = "reward_video_ad_total_watched_count";
constexpr const char* TotalRevenueKey = "reward_video_ad_total_revenue";
constexpr const char* UnreportedRevenueKey = "reward_video_ad_revenue_001";
constexpr double RevenueWorthAReport = 0.01;
constexpr float ReloadSeconds = 0.5F;

// 5, 25, 120, 120, ...
float RetrySeconds(int failedLoads) {
    return static_cast<float>(std::min(std::pow(5.0, failedLoads), 120.0));
}

AppEventManager& Analytics() {
    return AppEventManager::Instance();
}

}  // namespace

void RewardVideoAd::ShowAd(const std::string& from, CompleteCallback completeCallback, UserData userData) {
    _from = from;
    _completeCallback = std::move(completeCallback);
    _userData = std::move(userData);
    if (IsReady()) return;
    RewardVideoAdManager::RewardVideoAdShowError message;
    message.ErrorId = _lastLoadAdErrorId != 0 ? _lastLoadAdErrorId : static_cast<int>(EError::NotReady);
    EventManager::Instance().PostMessage(message);
}

void RewardVideoAd::ShowTestUI() {
    Log::Info("Show Test UI");
}

void RewardVideoAd::LoadAdAfter(float seconds) {
    DelayTaskService::Instance().AddTask(seconds, engine::Listener<>{this, &RewardVideoAd::LoadAd});
}

void RewardVideoAd::QueueOnMainThread(std::function<void()> action) {
    MainThreadTaskService::Instance().AddTask([self = engine::Owner(*this), action = std::move(action)] {
        if (!self.Expired()) action();
    });
}

void RewardVideoAd::OnMainThread(const char* callbackName, std::function<void()> body, engine::LogType severity) {
    if (MainThreadTaskService::Instance().IsMainThread()) {
        body();
        return;
    }
    QueueOnMainThread([=] {
        Log::Write(severity, fmt::format("Reward Ad Callback({}) Not In Main Thread", callbackName));
        body();
    });
}

void RewardVideoAd::OnAdPrepareSucc(const AnalyticsArgs& ext) {
    OnMainThread("OnAdPrepareSucc", [=, this] {
        Log::Info("OnAdPrepareSucc");
        Analytics().OnRewardVideoAdPrepareSucc(ext);
        EventManager::Instance().PostMessage(RewardVideoAdManager::RewardVideoAdReady{});
        _loadAdFailedCount = 0;
        _lastLoadAdErrorId = 0;
    });
}

void RewardVideoAd::OnAdPrepareFailed(int errorId, const std::string& desc, const AnalyticsArgs& ext) {
    OnMainThread("OnAdPrepareFailed", [=, this] {
        Log::Info("OnAdPrepareFailed: [{}]: {}", errorId, desc);
        Analytics().OnRewardVideoAdPrepareFiled(errorId, desc, ext);
        _lastLoadAdErrorId = errorId;
        LoadAdAfter(RetrySeconds(++_loadAdFailedCount));
    });
}

void RewardVideoAd::OnAdOpened(const AnalyticsArgs& ext) {
    const auto body = [=, this] {
        Log::Info("OnAdOpened");
        Analytics().OnRewardVideoAdOpened(_from, ext);
        RewardVideoAdManager::RewardVideoAdOpen message;
        message.From = _from;
        EventManager::Instance().PostMessage(message);
    };
    OnMainThread("OnAdOpened", body, engine::LogType::Warning);
}

void RewardVideoAd::OnAdClosed(const AnalyticsArgs& ext) {
    OnMainThread("OnAdClosed", [=, this] {
        Log::Info("OnAdClosed");
        Analytics().OnRewardVideoAdClosed(_from, ext);
        EventManager::Instance().PostMessage(RewardVideoAdManager::RewardVideoAdClose{});
        LoadAdAfter(ReloadSeconds);
    });
}

void RewardVideoAd::OnAdError(int errorId, const std::string& desc, const AnalyticsArgs& ext) {
    OnMainThread("OnAdError", [=, this] {
        Log::Info("OnAdError: [{}]: {}", errorId, desc);
        Analytics().OnRewardVideoAdError(_from, errorId, desc, ext);
        // An ad that failed to show is used up, and no close follows.
        LoadAdAfter(ReloadSeconds);
    });
}

void RewardVideoAd::OnAdClicked(const AnalyticsArgs& ext) {
    OnMainThread("OnAdClicked", [=, this] {
        Log::Info("OnAdClicked");
        Analytics().OnRewardVideoAdClicked(_from, ext);
    });
}

void RewardVideoAd::OnAdRewarded(const AnalyticsArgs& ext) {
    OnMainThread("OnAdRewarded", [=, this] {
        const int count = Preferences::GetInt(WatchedCountKey) + 1;
        Preferences::SetInt(WatchedCountKey, count);
        Log::Info("OnAdRewarded, AdWatchedCount: {}", count);
        Analytics().OnRewardVideoAdRewarded(_from, count, ext);
        // Copies, because the callback may ask for the next ad.
        if (const CompleteCallback callback = _completeCallback) callback(UserData(_userData));
    });
}

void RewardVideoAd::OnAdPaied(double revenue, const AnalyticsArgs& ext) {
    OnMainThread("OnAdPaied", [=, this] { BookRevenue(revenue, ext); });
}

void RewardVideoAd::BookRevenue(double revenue, const AnalyticsArgs& ext) {
    Analytics().OnRewardVideoAdPaied(_from, revenue, ext);
    const double total = revenue + Preferences::GetFloat(TotalRevenueKey);
    double unreported = revenue + Preferences::GetFloat(UnreportedRevenueKey);
    Log::Info("OnAdPaied, Revenue: {}, TotalRevenue: {}, Revenue001: {}", revenue, total, unreported);
    if (unreported > RevenueWorthAReport) {
        Analytics().OnRewardVideoAdPaied001(unreported, ext);
        unreported = 0;
    }
    Analytics().OnRewardVideoAdTotalPaied(total, ext);
    Preferences::SetFloat(TotalRevenueKey, static_cast<float>(total));
    Preferences::SetFloat(UnreportedRevenueKey, static_cast<float>(unreported));
}

engine::Task<bool> RewardVideoAdEditor::Initialize() {
    Log::Info("EditorRewardVideoAd: Initialize");
    co_return true;
}

void RewardVideoAdEditor::LoadAd() {
    Log::Info("RewardVideoAdEditor: LoadAd");
}

void RewardVideoAdEditor::ShowAd(const std::string& from, CompleteCallback completeCallback, UserData userData) {
    RewardVideoAd::ShowAd(from, std::move(completeCallback), std::move(userData));
    Log::Info("RewardVideoAdEditor: ShowAd");
    OnAdPrepareSucc();
    OnAdOpened();
    OnAdRewarded();
    OnAdClosed();
}

}  // namespace Narvo::Client::SDK
