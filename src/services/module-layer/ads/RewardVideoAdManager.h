#pragma once

#include <memory>
#include <string>

#include "engine/Task.h"
#include "framework/client/modules/EventManager.h"
#include "framework/client/modules/IModule.h"
#include "framework/core/Singleton.h"
#include "services/module-layer/ads/RewardVideoAd.h"

namespace Narvo::Client::SDK {

// Where every feature asks for a rewarded video.
class RewardVideoAdManager : public IModule, public ModuleSingleton<RewardVideoAdManager> {
public:
    // The messages that ads post on the module bus.
    struct RewardVideoAdReady : IEventMessage {};
    struct RewardVideoAdOpen : IEventMessage {
        std::string From;
    };
    struct RewardVideoAdClose : IEventMessage {};
    struct RewardVideoAdShowError : IEventMessage {
        int ErrorId = 0;
        std::string Desc;
    };

    static void SetRewardVideoAdFactory(std::shared_ptr<IRewardVideoAdFactory> factory);

    // Throws unless the analytics module exists.
    void OnCreate(const std::any& createParam) override;

    engine::Task<bool> Initialize();

    bool IsReady() const { return _rewardVideoAd && _rewardVideoAd->IsReady(); }

    // `from` names the placement. The callback gets the user data back when the reward is granted.
    void ShowRewardVideoAd(const std::string& from, RewardVideoAd::CompleteCallback completeCallback,
                           RewardVideoAd::UserData userData = {});
    void ShowTestUI();

private:
    std::shared_ptr<RewardVideoAd> _rewardVideoAd;
};

}  // namespace Narvo::Client::SDK
