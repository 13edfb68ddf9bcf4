/*
 * Turns each game event into a set of named values and hands it to the registered dispatchers that
 * are not switched off. The event methods pack their arguments into fields and call Report, which
 * rebuilds the shared _args, has AddExt merge in the remembered identity and the caller's pairs,
 * and has DispachEvent deliver the result and clear it. Login and EnterGame remember who is
 * playing; Logout and LeaveGame forget it again, after their own report has gone out. Since the
 * reports share _args, one that starts during delivery would wipe the values still being handed
 * round.
 */
#include "services/game-layer/analytics/AppEventManager.h"

#include "engine/Log.h"
#include "framework/client/settings/Environment.h"
#include "services/game-layer/analytics/AppEventDispatcher.h"

namespace Narvo::SDK {

namespace Log = engine::Log;

// The pointer must not be null, as its name is read here, and that has to happen before the move
// empties it. Dispatchers are served in the order they were added, and one added twice gets each
// report twice.
void AppEventManager::AddDispatcher(std::shared_ptr<AppEventDispatcher> dispatcher) {
    Log::Info("Add Dispatcher: " + dispatcher->getDispatcherName());
    _dispatchers.push_back(std::move(dispatcher));
}

// Later writes win: first the event name, then the fields, then the remembered identity, then ext.
// With a field "from" = "shop" and an ext pair "from" = "menu", the dispatchers see "menu". An ext
// pair named "event" replaces the event name in the same way.
void AppEventManager::Report(const char* event, const AnalyticsArgs& fields, Ext ext) {
    _args.clear();
    // CustomEvent passes null, which leaves "event" out unless ext brings one.
    if (event) {
        _args["event"] = event;
    }
    for (const auto& [key, value] : fields) {
        _args[key] = value;
    }
    // Has to follow the copying of the fields, because AddExt looks in _args to see which ids the
    // event has already given.
    AddExt(ext);
    DispachEvent();
}

void AppEventManager::AddExt(Ext ext) {
    // An id given by the event itself beats the remembered one, so CreateRole for a new user
    // reports that user even while another is remembered.
    if (!_accountId.empty() && !_args.contains("account_id")) {
        _args["account_id"] = _accountId;
    }
    if (!_userId.empty() && !_args.contains("user_id")) {
        _args["user_id"] = _userId;
    }
    // Sent under "profession_id", whereas CreateRole and EnterGame put their argument under
    // "profession", so one report can hold both keys.
    if (_professionId != NoProfession) {
        _args["profession_id"] = _professionId;
    }
    // Comes last so that the caller can override any value set above, ids included.
    for (const auto& [key, value] : ext) {
        _args[key] = value;
    }
}

void AppEventManager::DispachEvent() {
    // A hook must not add a dispatcher: push_back may move the vector's storage while this loop is
    // walking it.
    for (const auto& dispatcher : _dispatchers) {
        const std::string name = dispatcher->getDispatcherName();
        // The dispatcher's name doubles as the key of its on/off setting, so renaming a dispatcher
        // also changes which setting governs it. Without a setting it counts as switched on.
        if (Environment::GetValue<bool>(name, true)) DeliverReport(*dispatcher, name, _args);
    }
    _args.clear();
}

// Even with no fields of its own, the report still gets the remembered account, user and
// profession.
void AppEventManager::CustomEvent(Ext ext) {
    Report(nullptr, {}, ext);
}

// The account is remembered from here until Logout, and reports in between carry it as
// "account_id".
void AppEventManager::Login(const std::string& accountId, LoginType loginType, const std::string& deviceId, Ext ext) {
    _accountId = accountId;
    Report(Event::LOGIN, {{"account_id", accountId}, {"login_type", loginType}, {"device_id", deviceId}}, ext);
}

void AppEventManager::Logout(Ext ext) {
    // Must come before the clear, or LOGOUT would go out without the remembered account. The user
    // id is left alone here; LeaveGame drops that.
    Report(Event::LOGOUT, {}, ext);
    _accountId.clear();
}

// Does not remember the new user; that happens in EnterGame.
void AppEventManager::CreateRole(const std::string& userId, const std::string& rolename, int profession, Ext ext) {
    Report(Event::CREATE_ROLE, {{"user_id", userId}, {"rolename", rolename}, {"profession", profession}}, ext);
}

void AppEventManager::EnterGame(const std::string& userId, const std::string& rolename, int profession, int level,
                                Ext ext) {
    // Sent before the user and profession are remembered, so a first ENTER_GAME has "profession"
    // but no "profession_id". Reports after it carry the remembered "user_id" and "profession_id".
    Report(Event::ENTER_GAME,
           {{"user_id", userId}, {"rolename", rolename}, {"profession", profession}, {"level", level}}, ext);
    _userId = userId;
    _professionId = profession;
}

void AppEventManager::LeaveGame(int onlineTime, Ext ext) {
    // Goes out first so that LEAVE_GAME still names the user and profession that are forgotten
    // right after.
    Report(Event::LEAVE_GAME, {{"online_time", onlineTime}}, ext);
    _userId.clear();
    _professionId = NoProfession;
}

void AppEventManager::CompleteGuide(const std::string& guideId, Ext ext) {
    Report(Event::COMPLETE_GUIDE, {{"guide_id", guideId}}, ext);
}

// The three amounts are passed on as given, with no check that they agree. Spending 30 out of 100
// would be old 100, delta -30, current 70.
void AppEventManager::ChangeMoney(const std::string& moneyType, int old, int delta, int current,
                                  const std::string& reason, Ext ext) {
    Report(Event::MONEY_CHANGED,
           {{"money_type", moneyType}, {"old", old}, {"delta", delta}, {"current", current}, {"reason", reason}}, ext);
}

void AppEventManager::EarthCupFinish(int seasonRound, int rank, Ext ext) {
    Report(Event::EARTHCUPFINISH, {{"season_round", seasonRound}, {"rank", rank}}, ext);
}

void AppEventManager::EarthCupJoin(int seasonRound, Ext ext) {
    Report(Event::EARTHCUPJOIN, {{"season_round", seasonRound}}, ext);
}

void AppEventManager::EuroLeagueCupFinish(int seasonRound, const std::string& rank, Ext ext) {
    Report(Event::EUROLEAGUECUPFINISH, {{"season_round", seasonRound}, {"rank", rank}}, ext);
}

// The id travels as "account" and is not remembered. If a Login came earlier, its "account_id" is
// added beside it.
void AppEventManager::OnNewRegister(const std::string& accountId, Ext ext) {
    Report(Event::NEWREGISTER, {{"account", accountId}}, ext);
}

void AppEventManager::OnNewLogin(const std::string& accountId, bool firstLogin, Ext ext) {
    Report(Event::NEWLOGIN, {{"account", accountId}, {"first_login", firstLogin}}, ext);
}

void AppEventManager::OnlineStatistic(int type, std::int64_t sec, Ext ext) {
    Report(Event::ONLINESTATISTIC, {{"type", type}, {"time", sec}}, ext);
}

// The whole dictionary becomes one value under "properties", so a property called "user_id"
// neither hides nor replaces the report's own "user_id".
void AppEventManager::SetUserProperties(const AnalyticsArgs& propertiesDic, Ext ext) {
    Report(Event::SETUSERPROPERTIES, {{"properties", propertiesDic}}, ext);
}

void AppEventManager::AddUserProperties(const AnalyticsArgs& propertiesDic, Ext ext) {
    Report(Event::ADDUSERPROPERTIES, {{"properties", propertiesDic}}, ext);
}

void AppEventManager::UpdateOnlineTime(int seconds, Ext ext) {
    Report(Event::UPDATE_ONLINE_TIME, {{"online_time", seconds}}, ext);
}

void AppEventManager::RewardVideoAdPrepareSucc(Ext ext) {
    Report(Event::REWARD_VIDEO_AD_PREPARE_SUCC, {}, ext);
}

void AppEventManager::RewardVideoAdPrepareFiled(int errorId, const std::string& desc, Ext ext) {
    Report(Event::REWARD_VIDEO_AD_PREPARE_FAILED, {{"error_id", errorId}, {"desc", desc}}, ext);
}

void AppEventManager::RewardVideoAdButtonShowed(const std::string& from, Ext ext) {
    Report(Event::REWARD_VIDEO_AD_BUTTON_SHOWED, {{"from", from}}, ext);
}

void AppEventManager::RewardVideoAdButtonClicked(const std::string& from, Ext ext) {
    Report(Event::REWARD_VIDEO_AD_BUTTON_CLICKED, {{"from", from}}, ext);
}

void AppEventManager::RewardVideoAdOpened(const std::string& from, Ext ext) {
    Report(Event::REWARD_VIDEO_AD_OPENED, {{"from", from}}, ext);
}

void AppEventManager::RewardVideoAdClosed(const std::string& from, Ext ext) {
    Report(Event::REWARD_VIDEO_AD_CLOSED, {{"from", from}}, ext);
}

void AppEventManager::RewardVideoAdError(const std::string& from, int errorId, const std::string& desc, Ext ext) {
    Report(Event::REWARD_VIDEO_AD_ERROR, {{"from", from}, {"error_id", errorId}, {"desc", desc}}, ext);
}

void AppEventManager::RewardVideoAdClicked(const std::string& from, Ext ext) {
    Report(Event::REWARD_VIDEO_AD_CLICKED, {{"from", from}}, ext);
}

void AppEventManager::RewardVideoAdRewarded(const std::string& from, int adWatchedCount, Ext ext) {
    Report(Event::REWARD_VIDEO_AD_REWARDED, {{"ad_watched_count", adWatchedCount}, {"from", from}}, ext);
}

void AppEventManager::RewardVideoAdPaied(const std::string& from, double revenue, Ext ext) {
    Report(Event::REWARD_VIDEO_AD_PAIED, {{"revenue", revenue}, {"from", from}}, ext);
}

// Same fields as RewardVideoAdPaied under a different event name. Neither method sends the other's
// event.
void AppEventManager::RewardVideoAdPaied001(const std::string& from, double revenue, Ext ext) {
    Report(Event::REWARD_VIDEO_AD_PAIED_001, {{"revenue", revenue}, {"from", from}}, ext);
}

void AppEventManager::BannerAdPrepareSucc(Ext ext) {
    Report(Event::BANNER_AD_PREPARE_SUCC, {}, ext);
}

void AppEventManager::BannerAdPrepareFiled(int errorId, const std::string& desc, Ext ext) {
    Report(Event::BANNER_AD_PREPARE_FAILED, {{"error_id", errorId}, {"desc", desc}}, ext);
}

void AppEventManager::BannerAdOpened(Ext ext) {
    Report(Event::BANNER_AD_OPENED, {}, ext);
}

void AppEventManager::BannerAdClosed(Ext ext) {
    Report(Event::BANNER_AD_CLOSED, {}, ext);
}

void AppEventManager::StageEnter(int stageId, Ext ext) {
    Log::Info("App Event: STAGE_ENTER");
    Report(Event::STAGE_ENTER, {{"stageId", stageId}}, ext);
}

void AppEventManager::StagePass(int stageId, float battleTime, int rank, Ext ext) {
    Report(Event::STAGE_PASS, {{"stageId", stageId}, {"rank", rank}, {"battleTime", battleTime}}, ext);
}

void AppEventManager::StageFail(int stageId, float battleTime, Ext ext) {
    Report(Event::STAGE_FAIL, {{"stageId", stageId}, {"battleTime", battleTime}}, ext);
}

void AppEventManager::AppOpenAdClosed(Ext ext) {
    Report(Event::APP_OPEN_AD_CLOSED, {}, ext);
}

void AppEventManager::AppOpenAdOpened(const std::string& from, Ext ext) {
    Report(Event::APP_OPEN_AD_OPENED, {{"from", from}}, ext);
}

void AppEventManager::AppOpenAdImpression(Ext ext) {
    Report(Event::APP_OPEN_AD_IMPRESSION, {}, ext);
}

void AppEventManager::AppOpenAdError(int errorId, const std::string& desc, Ext ext) {
    Report(Event::APP_OPEN_AD_OPEN_ERROR, {{"error_id", errorId}, {"desc", desc}}, ext);
}

void AppEventManager::AppOpenAdPrepareSucc(Ext ext) {
    Report(Event::APP_OPEN_AD_PREPARE_SUCC, {}, ext);
}

void AppEventManager::AppOpenAdPrepareFailed(int errorId, const std::string& desc, Ext ext) {
    Report(Event::APP_OPEN_AD_PREPARE_FAILED, {{"error_id", errorId}, {"desc", desc}}, ext);
}

// The value is a whole number with its currency code, unlike the rewarded video's revenue, which
// is a floating-point number sent without a currency.
void AppEventManager::AppOpenAdPaid(const std::string& from, const std::string& currencyCode, std::int64_t value,
                                    Ext ext) {
    Report(Event::APP_OPEN_AD_PAID, {{"currencyCode", currencyCode}, {"value", value}, {"from", from}}, ext);
}

}  // namespace Narvo::SDK
