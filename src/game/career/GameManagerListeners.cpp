// GameManager's application-wide listeners, and its timer of the time spent in a career.
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "framework/client/EventManager.h"
#include "framework/client/PanelEvents.h"
#include "framework/client/modules/EventManager.h"
#include "game/career/GameManager.h"
#include "game/config/Lang.h"
#include "game/config/LangID.h"
#include "game/config/ScreenIds.h"
#include "game/config/TimeStamp.h"
#include "game/panels/ScreenHost.h"
#include "game/panels/SecondaryConfirmationProperties.h"
#include "game/panels/TipProperties.h"
#include "game/save/PlayModel.h"
#include "services/game-layer/analytics/AppEventManager.h"
#include "services/module-layer/ads/RewardVideoAdManager.h"

using namespace engine;
using Ads = Narvo::Client::SDK::RewardVideoAdManager;

namespace {

constexpr int OnlineReportSeconds = 180;
constexpr int VideoNotReady = 200;

// Registered for RewardVideoAdShowError alone, and the cast to a reference relies on that: a
// message of another type would throw std::bad_cast. Error 200 opens a plain tip, while another
// number, say 305, opens a dialog with that number in its text.
void OnVideoError(const Narvo::Client::IEventMessage& message) {
    const auto& error = dynamic_cast<const Ads::RewardVideoAdShowError&>(message);
    if (error.ErrorId == VideoNotReady) return OpenPanel(ScreenIds::TipsUI, TipProperties(LangID::AdPrepareError));
    using Dialog = SecondaryConfirmationProperties;
    const std::string text = Lang::Get(LangID::AdShowError, {{"ErrorCode", std::to_string(error.ErrorId)}});
    OpenPanel(ScreenIds::SecondaryConfirmationUI, Dialog(text, nullptr, Dialog::Type::Normal));
}

void OnAntiAddiction() {
    Log::Info("OnAntiAddiction");
    OpenPanel(ScreenIds::AntiAddictionUI);
}

void OnAntiAddictionFailed() {
    Log::Error("AntiAddictionFailed!!!");
    Application::Quit();
}

// The event carries the running total and the user property the fixed step: at the third report of
// a count these are 540 and 180.
void ReportOnlineTime(std::int64_t seconds) {
    Log::Info("OnlineStatistic " + TimeStamp::GetLocalTimeString(Clock::UnixSeconds(), "HH:mm:ss"));
    Log::Info("OnlineStatistic {}", seconds);
    auto& analytics = Narvo::SDK::AppEventManager::Instance();
    analytics.OnlineStatistic(PlayModel::Type, seconds);
    analytics.AddUserProperties({{"total_session_time", OnlineReportSeconds}});
}

}  // namespace

// Waits until the client's event manager can be found before it adds listeners. The two managers
// route differently: the first by message type, the second by a string that must match the
// dispatched name exactly.
Routine GameManager::StartAddListener() {
    co_await WaitForSeconds{0.5};
    while (!Narvo::Client::EventManager::Find()) co_await WaitForSeconds{0.1};

    auto& messages = Narvo::Client::EventManager::Instance();
    messages.AddListener<Ads::RewardVideoAdOpen>([] { ScreenHost::Current().StopBgm(); });
    messages.AddListener<Ads::RewardVideoAdClose>([] { ScreenHost::Current().StartBgm(); });
    messages.AddListener<Ads::RewardVideoAdShowError>(&OnVideoError);

    auto& events = Narvo::EventManager::Instance();
    events.Register("ShowRealnameVerifyPanel", {this, &GameManager::OnShowRealnameVerifyPanel});
    events.Register("AntiAddiction", &OnAntiAddiction);
    events.Register("AntiAddictionFailed", &OnAntiAddictionFailed);
}

// A request that comes before loading has completed is only noted in isShowRealNameUI, and this
// call opens no panel for it.
void GameManager::OnShowRealnameVerifyPanel() {
    if (!isLoadCompleted) {
        isShowRealNameUI = true;
        return;
    }
    Log::Info("OnShowRealnameVerifyPanel");
    OpenPanel(ScreenIds::RealnameVerifyUI);
}

// A second start while the handle is set does nothing, since two loops would add the same time
// twice.
void GameManager::StartOnlineStatisticRoutine() {
    if (!_onlineStatRoutine) _onlineStatRoutine = StartRoutine(CountOnlineTime());
}

void GameManager::StopOnlineStatisticRoutine() {
    _onlineStatRoutine.Stop();
    // The next start counts from 0 again.
    onlineTimeInSec = 0;
}

Routine GameManager::CountOnlineTime() {
    while (true) {
        co_await WaitForRealSeconds{OnlineReportSeconds};
        // The mode is looked at only when an interval ends, so the whole 180 seconds count or none
        // of them do. If the middle one of three intervals is skipped, the reports are 180 and
        // 360.
        if (!PlayModel::IsPlayer()) continue;
        onlineTimeInSec += OnlineReportSeconds;
        ReportOnlineTime(onlineTimeInSec);
    }
}
