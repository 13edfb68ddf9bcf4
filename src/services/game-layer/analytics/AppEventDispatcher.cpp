#include "services/game-layer/analytics/AppEventDispatcher.h"

#include <algorithm>
#include <string_view>

#include "services/game-layer/analytics/AppEventManager.h"

namespace Narvo::SDK {

namespace {

using Event = AppEventManager::Event;

struct Route {
    std::string_view Name;
    void (AppEventDispatcher::*Hook)(const AnalyticsArgs&);
};

constexpr Route Routes[] = {
    {Event::LOGIN, &AppEventDispatcher::OnLogin},
    {Event::LOGOUT, &AppEventDispatcher::OnLogout},
    {Event::CREATE_ROLE, &AppEventDispatcher::OnCreateRole},
    {Event::ENTER_GAME, &AppEventDispatcher::OnEnterGame},
    {Event::LEAVE_GAME, &AppEventDispatcher::OnLeaveGame},
    {Event::COMPLETE_GUIDE, &AppEventDispatcher::OnComplateGuide},
    {Event::MONEY_CHANGED, &AppEventDispatcher::OnMoneyChanged},
    {Event::EARTHCUPFINISH, &AppEventDispatcher::OnEarthCupFinish},
    {Event::EARTHCUPJOIN, &AppEventDispatcher::OnEarthCupJoin},
    {Event::EUROLEAGUECUPFINISH, &AppEventDispatcher::OnEuroLeagueCupFinish},
    {Event::NEWREGISTER, &AppEventDispatcher::OnNewRegister},
    {Event::NEWLOGIN, &AppEventDispatcher::OnNewLogin},
    {Event::ONLINESTATISTIC, &AppEventDispatcher::OnlineStatistic},
    {Event::SETUSERPROPERTIES, &AppEventDispatcher::SetUserProperties},
    {Event::ADDUSERPROPERTIES, &AppEventDispatcher::AddUserProperties},
    {Event::UPDATE_ONLINE_TIME, &AppEventDispatcher::OnUpdateOnlineTime},
    {Event::REWARD_VIDEO_AD_PREPARE_SUCC, &AppEventDispatcher::OnRewardVideoAdPrepareSucc},
    {Event::REWARD_VIDEO_AD_PREPARE_FAILED, &AppEventDispatcher::OnRewardVideoAdPrepareFiled},
    {Event::REWARD_VIDEO_AD_BUTTON_SHOWED, &AppEventDispatcher::OnRewardVideoAdButtonShowed},
    {Event::REWARD_VIDEO_AD_BUTTON_CLICKED, &AppEventDispatcher::OnRewardVideoAdButtonClicked},
    {Event::REWARD_VIDEO_AD_OPENED, &AppEventDispatcher::OnRewardVideoAdOpened},
    {Event::REWARD_VIDEO_AD_CLOSED, &AppEventDispatcher::OnRewardVideoAdClosed},
    {Event::REWARD_VIDEO_AD_ERROR, &AppEventDispatcher::OnRewardVideoAdError},
    {Event::REWARD_VIDEO_AD_CLICKED, &AppEventDispatcher::OnRewardVideoAdClicked},
    {Event::REWARD_VIDEO_AD_REWARDED, &AppEventDispatcher::OnRewardVideoAdRewarded},
    {Event::REWARD_VIDEO_AD_PAIED, &AppEventDispatcher::OnRewardVideoAdPaied},
    {Event::REWARD_VIDEO_AD_PAIED_001, &AppEventDispatcher::OnRewardVideoAdPaied001},
    {Event::BANNER_AD_PREPARE_SUCC, &AppEventDispatcher::OnBannerAdPrepareSucc},
    {Event::BANNER_AD_PREPARE_FAILED, &AppEventDispatcher::OnBannerAdPrepareFiled},
    {Event::BANNER_AD_OPENED, &AppEventDispatcher::OnBannerAdOpened},
    {Event::BANNER_AD_CLOSED, &AppEventDispatcher::OnBannerAdClosed},
    {Event::STAGE_ENTER, &AppEventDispatcher::OnStageEnter},
    {Event::STAGE_PASS, &AppEventDispatcher::OnStagePass},
    {Event::STAGE_FAIL, &AppEventDispatcher::OnStageFail},
    {Event::APP_OPEN_AD_CLOSED, &AppEventDispatcher::OnAppOpenAdClosed},
    {Event::APP_OPEN_AD_OPENED, &AppEventDispatcher::OnAppOpenAdOpened},
    {Event::APP_OPEN_AD_IMPRESSION, &AppEventDispatcher::OnAppOpenAdImpression},
    {Event::APP_OPEN_AD_OPEN_ERROR, &AppEventDispatcher::OnAppOpenAdOpenFailed},
    {Event::APP_OPEN_AD_PREPARE_SUCC, &AppEventDispatcher::OnAppOpenAdPrepareSucc},
    {Event::APP_OPEN_AD_PREPARE_FAILED, &AppEventDispatcher::OnAppOpenAdPrepareFailed},
    {Event::APP_OPEN_AD_PAID, &AppEventDispatcher::OnAppOpenAdPaid},
};

}  // namespace

void AppEventDispatcher::Dispatch(const AnalyticsArgs& args) {
    const AnalyticsValue* event = args.Find("event");
    const std::string* name = event ? event->AsText() : nullptr;
    const Route* route = name ? std::ranges::find(Routes, *name, &Route::Name) : std::end(Routes);
    if (route == std::end(Routes)) {
        OnCustomEvent(args);
    } else {
        (this->*route->Hook)(args);
    }
}

}  // namespace Narvo::SDK
