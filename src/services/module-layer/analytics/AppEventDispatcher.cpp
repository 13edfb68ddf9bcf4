/*
 * Turns an event id into a call of the matching virtual hook. Dispatch searches a constant table
 * of id and member-pointer pairs, then calls the hook found on this object with the caller's
 * arguments. A new event needs both a hook and a row in the table to be delivered.
 */
#include "services/module-layer/analytics/AppEventDispatcher.h"

#include <algorithm>

namespace Narvo::Client::SDK {

namespace {

struct Route {
    EAppEventId Id;
    void (AppEventDispatcher::*Hook)(const AnalyticsArgs&);
};

// Rows are matched by id and not by position, so the jump to 19 for OnCustomEvent does no harm.
// OnCreaterRole and OnEnterGame have no row, so Dispatch ignores them.
constexpr Route Routes[] = {
    {EAppEventId::OnRegister, &AppEventDispatcher::OnRegister},
    {EAppEventId::OnLogin, &AppEventDispatcher::OnLogin},
    {EAppEventId::OnLogout, &AppEventDispatcher::OnLogout},
    {EAppEventId::OnGameProgress, &AppEventDispatcher::OnGameProgress},
    {EAppEventId::OnRewardVideoAdPrepareSucc, &AppEventDispatcher::OnRewardVideoAdPrepareSucc},
    {EAppEventId::OnRewardVideoAdPrepareFailed, &AppEventDispatcher::OnRewardVideoAdPrepareFiled},
    {EAppEventId::OnRewardVideoAdButtonShowed, &AppEventDispatcher::OnRewardVideoAdButtonShowed},
    {EAppEventId::OnRewardVideoAdButtonClicked, &AppEventDispatcher::OnRewardVideoAdButtonClicked},
    {EAppEventId::OnRewardVideoAdOpened, &AppEventDispatcher::OnRewardVideoAdOpened},
    {EAppEventId::OnRewardVideoAdClosed, &AppEventDispatcher::OnRewardVideoAdClosed},
    {EAppEventId::OnRewardVideoAdError, &AppEventDispatcher::OnRewardVideoAdError},
    {EAppEventId::OnRewardVideoAdClicked, &AppEventDispatcher::OnRewardVideoAdClicked},
    {EAppEventId::OnRewardVideoAdRewarded, &AppEventDispatcher::OnRewardVideoAdRewarded},
    {EAppEventId::OnRewardVideoAdPaied, &AppEventDispatcher::OnRewardVideoAdPaied},
    {EAppEventId::OnRewardVideoAdPaied001, &AppEventDispatcher::OnRewardVideoAdPaied001},
    {EAppEventId::OnRewardVideoAdTotalPaied, &AppEventDispatcher::OnRewardVideoAdTotalPaied},
    {EAppEventId::OnCustomEvent, &AppEventDispatcher::OnCustomEvent},
};

}  // namespace

void AppEventDispatcher::Dispatch(EAppEventId appEventId, const AnalyticsArgs& args) {
    // Calling a virtual hook through a member pointer still picks the subclass's override, so the
    // table can name the base class throughout.
    if (const Route* route = std::ranges::find(Routes, appEventId, &Route::Id); route != std::end(Routes)) {
        (this->*route->Hook)(args);
    }
}

}  // namespace Narvo::Client::SDK
