#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Task.h"
#include "framework/core/IUserData.h"
#include "services/AnalyticsArgs.h"
#include "services/module-layer/Factories.h"

namespace Narvo::Client::SDK {

// Everything about a rewarded video that doesn't depend on the ad network: who is to be rewarded, when to load again,
// the counters, the reports and the messages. A subclass loads and shows, and passes the network's events on.
class RewardVideoAd : public engine::Object {
public:
    using UserData = std::shared_ptr<Core::IUserData>;
    using CompleteCallback = std::function<void(const UserData&)>;

    enum class EError { Unknown = -1, Ok = 0, NotReady = 200 };

    virtual std::string Name() const = 0;
    virtual bool IsReady() const = 0;
    virtual engine::Task<bool> Initialize() = 0;
    virtual void LoadAd() = 0;
    // Remembers the request, and posts a show error when no ad is ready. An override calls this first.
    virtual void ShowAd(const std::string& from, CompleteCallback completeCallback, UserData userData);
    virtual void ShowTestUI();

    // The network's events. They may be called on any thread, and take effect on the main one.
    void OnAdPrepareSucc(const AnalyticsArgs& ext = {});
    void OnAdPrepareFailed(int errorId, const std::string& desc, const AnalyticsArgs& ext = {});
    void OnAdOpened(const AnalyticsArgs& ext = {});
    void OnAdClosed(const AnalyticsArgs& ext = {});
    void OnAdError(int errorId, const std::string& desc, const AnalyticsArgs& ext = {});
    void OnAdClicked(const AnalyticsArgs& ext = {});
    void OnAdRewarded(const AnalyticsArgs& ext = {});
    void OnAdPaied(double revenue, const AnalyticsArgs& ext = {});

protected:
    void LoadAdAfter(float seconds);
    // Runs the action at the main-thread service's next update, unless this ad is gone by then.
    void QueueOnMainThread(std::function<void()> action);

private:
    void OnMainThread(const char* callbackName, std::function<void()> body,
                      engine::LogType severity = engine::LogType::Error);
    void BookRevenue(double revenue, const AnalyticsArgs& ext);

    std::string _from;
    CompleteCallback _completeCallback;
    UserData _userData;
    int _loadAdFailedCount = 0;
    int _lastLoadAdErrorId = 0;
};

// Stands where there is no ad network: it shows nothing and grants the reward at once.
class RewardVideoAdEditor : public RewardVideoAd {
public:
    std::string Name() const override { return "RewardVideoAdEditor"; }
    bool IsReady() const override { return true; }
    engine::Task<bool> Initialize() override;
    void LoadAd() override;
    void ShowAd(const std::string& from, CompleteCallback completeCallback, UserData userData) override;
};

using RewardVideoAdEditorFactory = RewardVideoAdFactory<RewardVideoAdEditor>;

}  // namespace Narvo::Client::SDK
