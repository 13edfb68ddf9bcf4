/*
 * Declares the calls through which the game reports what happens, together with the event names
 * that go out and the state that outlives a single report. That state is the current account, user
 * and profession, which are added to reports so that callers need not repeat them. Login should
 * therefore come before the events that are to carry the account, and EnterGame before those that
 * are to carry the user and profession. Logout and LeaveGame end these spans.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Singleton.h"
#include "services/AnalyticsArgs.h"

namespace Narvo::SDK {

// A forward declaration is enough here, since the header only holds shared pointers to the type.
// Code that calls its methods has to include the full header.
class AppEventDispatcher;

// The game's analytics hub: one method for each kind of event, whose report goes to every dispatcher that is switched
// on. A dispatcher must not report from inside a hook.
class AppEventManager : public NarvoSingleton<AppEventManager> {
public:
    // The caller's own pairs, which follow the report's fields.
    using Ext = const AnalyticsArgs&;

    // Sent with the LOGIN report as "login_type".
    enum class LoginType { STAND_ALONE };

    // These texts are what dispatchers receive under "event". Changing one changes the data that
    // goes out, so the receiving side has to change with it.
    struct Event {
        static constexpr const char* LOGIN = "LOGIN";
        static constexpr const char* LOGOUT = "LOGOUT";
        static constexpr const char* CREATE_ROLE = "CREATE_ROLE";
        static constexpr const char* ENTER_GAME = "ENTER_GAME";
        static constexpr const char* LEAVE_GAME = "LEAVE_GAME";
        static constexpr const char* COMPLETE_GUIDE = "COMPLETE_GUIDE";
        static constexpr const char* MONEY_CHANGED = "MONEY_CHANGED";
        static constexpr const char* EARTHCUPFINISH = "EARTHCUPFINISH";
        static constexpr const char* EARTHCUPJOIN = "EARTHCUPJOIN";
        static constexpr const char* EUROLEAGUECUPFINISH = "EUROLEAGUECUPFINISH";
        static constexpr const char* NEWREGISTER = "NEWREGISTER";
        static constexpr const char* NEWLOGIN = "NEWLOGIN";
        static constexpr const char* ONLINESTATISTIC = "ONLINESTATISTIC";
        static constexpr const char* SETUSERPROPERTIES = "SETUSERPROPERTIES";
        static constexpr const char* ADDUSERPROPERTIES = "ADDUSERPROPERTIES";
        // The text is shorter than the constant's name: dispatchers see "ONLINE_TIME".
        static constexpr const char* UPDATE_ONLINE_TIME = "ONLINE_TIME";
        static constexpr const char* REWARD_VIDEO_AD_PREPARE_SUCC = "REWARD_VIDEO_AD_PREPARE_SUCC";
        static constexpr const char* REWARD_VIDEO_AD_PREPARE_FAILED = "REWARD_VIDEO_AD_PREPARE_FAILED";
        static constexpr const char* REWARD_VIDEO_AD_BUTTON_SHOWED = "REWARD_VIDEO_AD_BUTTON_SHOWED";
        static constexpr const char* REWARD_VIDEO_AD_BUTTON_CLICKED = "REWARD_VIDEO_AD_BUTTON_CLICKED";
        static constexpr const char* REWARD_VIDEO_AD_OPENED = "REWARD_VIDEO_AD_OPENED";
        static constexpr const char* REWARD_VIDEO_AD_CLOSED = "REWARD_VIDEO_AD_CLOSED";
        static constexpr const char* REWARD_VIDEO_AD_ERROR = "REWARD_VIDEO_AD_ERROR";
        static constexpr const char* REWARD_VIDEO_AD_CLICKED = "REWARD_VIDEO_AD_CLICKED";
        static constexpr const char* REWARD_VIDEO_AD_REWARDED = "REWARD_VIDEO_AD_REWARDED";
        static constexpr const char* REWARD_VIDEO_AD_PAIED = "REWARD_VIDEO_AD_PAIED";
        // Kept apart from REWARD_VIDEO_AD_PAIED so that a dispatcher can tell the two payments
        // events from each other.
        static constexpr const char* REWARD_VIDEO_AD_PAIED_001 = "REWARD_VIDEO_AD_PAIED_001";
        static constexpr const char* BANNER_AD_PREPARE_SUCC = "BANNER_AD_PREPARE_SUCC";
        static constexpr const char* BANNER_AD_PREPARE_FAILED = "BANNER_AD_PREPARE_FAILED";
        static constexpr const char* BANNER_AD_OPENED = "BANNER_AD_OPENED";
        static constexpr const char* BANNER_AD_CLOSED = "BANNER_AD_CLOSED";
        static constexpr const char* STAGE_ENTER = "STAGE_ENTER";
        static constexpr const char* STAGE_PASS = "STAGE_PASS";
        static constexpr const char* STAGE_FAIL = "STAGE_FAIL";
        static constexpr const char* APP_OPEN_AD_CLOSED = "APP_OPEN_AD_CLOSED";
        static constexpr const char* APP_OPEN_AD_OPENED = "APP_OPEN_AD_OPENED";
        static constexpr const char* APP_OPEN_AD_IMPRESSION = "APP_OPEN_AD_IMPRESSION";
        // The event behind AppOpenAdError; a failure to prepare the ad has its own name below.
        static constexpr const char* APP_OPEN_AD_OPEN_ERROR = "APP_OPEN_AD_OPEN_ERROR";
        static constexpr const char* APP_OPEN_AD_PREPARE_SUCC = "APP_OPEN_AD_PREPARE_SUCC";
        static constexpr const char* APP_OPEN_AD_PREPARE_FAILED = "APP_OPEN_AD_PREPARE_FAILED";
        static constexpr const char* APP_OPEN_AD_PAID = "APP_OPEN_AD_PAID";
    };

    // The manager shares ownership and has no call to remove a dispatcher. To silence one, turn
    // off the setting that bears its name. Reports made before it was added are not repeated for
    // it.
    void AddDispatcher(std::shared_ptr<AppEventDispatcher> dispatcher);

    // A default ext is a temporary that lives only until the call returns, so an implementation
    // must copy what it needs and not keep the reference.
    void Login(const std::string& accountId, LoginType loginType, const std::string& deviceId, Ext ext = {});
    // Forgets the account only; call LeaveGame as well to end the user's span.
    void Logout(Ext ext = {});
    void CreateRole(const std::string& userId, const std::string& rolename, int profession, Ext ext = {});
    void EnterGame(const std::string& userId, const std::string& rolename, int profession, int level, Ext ext = {});
    // Counterpart of EnterGame. Until it is called, later reports go on carrying the same user and
    // profession.
    void LeaveGame(int onlineTime, Ext ext = {});
    void CompleteGuide(const std::string& guideId, Ext ext = {});
    void ChangeMoney(const std::string& moneyType, int old, int delta, int current, const std::string& reason,
                     Ext ext = {});

    void EarthCupFinish(int seasonRound, int rank, Ext ext = {});
    void EarthCupJoin(int seasonRound, Ext ext = {});
    // The rank is text here, while EarthCupFinish takes a number.
    void EuroLeagueCupFinish(int seasonRound, const std::string& rank, Ext ext = {});

    // Neither this nor OnNewLogin changes the remembered account; only Login and Logout do.
    void OnNewRegister(const std::string& accountId, Ext ext = {});
    void OnNewLogin(const std::string& accountId, bool firstLogin, Ext ext = {});
    void OnlineStatistic(int type, std::int64_t sec, Ext ext = {});
    void SetUserProperties(const AnalyticsArgs& propertiesDic, Ext ext = {});
    void AddUserProperties(const AnalyticsArgs& propertiesDic, Ext ext = {});
    // Uses the key "online_time", as LeaveGame does, so the two are told apart by their event
    // name.
    void UpdateOnlineTime(int seconds, Ext ext = {});

    void RewardVideoAdPrepareSucc(Ext ext = {});
    void RewardVideoAdPrepareFiled(int errorId, const std::string& desc, Ext ext = {});
    void RewardVideoAdButtonShowed(const std::string& from, Ext ext = {});
    void RewardVideoAdButtonClicked(const std::string& from, Ext ext = {});
    void RewardVideoAdOpened(const std::string& from, Ext ext = {});
    void RewardVideoAdClosed(const std::string& from, Ext ext = {});
    void RewardVideoAdError(const std::string& from, int errorId, const std::string& desc, Ext ext = {});
    void RewardVideoAdClicked(const std::string& from, Ext ext = {});
    void RewardVideoAdRewarded(const std::string& from, int adWatchedCount, Ext ext = {});
    void RewardVideoAdPaied(const std::string& from, double revenue, Ext ext = {});
    void RewardVideoAdPaied001(const std::string& from, double revenue, Ext ext = {});

    void BannerAdPrepareSucc(Ext ext = {});
    void BannerAdPrepareFiled(int errorId, const std::string& desc, Ext ext = {});
    void BannerAdOpened(Ext ext = {});
    void BannerAdClosed(Ext ext = {});

    // Stage reports spell their keys "stageId" and "battleTime", unlike keys such as "user_id" or
    // "online_time". A reader of the data has to match that spelling.
    void StageEnter(int stageId, Ext ext = {});
    void StagePass(int stageId, float battleTime, int rank, Ext ext = {});
    void StageFail(int stageId, float battleTime, Ext ext = {});

    void AppOpenAdClosed(Ext ext = {});
    void AppOpenAdOpened(const std::string& from, Ext ext = {});
    void AppOpenAdImpression(Ext ext = {});
    void AppOpenAdError(int errorId, const std::string& desc, Ext ext = {});
    void AppOpenAdPrepareSucc(Ext ext = {});
    void AppOpenAdPrepareFailed(int errorId, const std::string& desc, Ext ext = {});
    void AppOpenAdPaid(const std::string& from, const std::string& currencyCode, std::int64_t value, Ext ext = {});

    // The caller's "event" pair, if any, chooses the dispatchers' hook.
    void CustomEvent(Ext ext);

private:
    // Marks that no profession is remembered. It is -1 so that 0 can still be reported as a real
    // id.
    static constexpr int NoProfession = -1;

    // The event may be null, which leaves the name to ext.
    void Report(const char* event, const AnalyticsArgs& fields, Ext ext);
    // Adds to _args in place, so the event's own fields must already be there.
    void AddExt(Ext ext);
    // Delivers _args and leaves it empty.
    void DispachEvent();

    // Holds the report under way and is rebuilt for each one. It is a member shared by all
    // reports, so two must not overlap, whether by nesting or from different threads.
    AnalyticsArgs _args;
    // Empty means no account is remembered, and "account_id" is then not added.
    std::string _accountId;
    // Set by EnterGame and emptied by LeaveGame. While empty, it adds no "user_id".
    std::string _userId;
    // Changes together with _userId, so the two describe the same player.
    int _professionId = NoProfession;
    std::vector<std::shared_ptr<AppEventDispatcher>> _dispatchers;
};

}  // namespace Narvo::SDK
