/*
 * Checks two separate analytics layers by the exact JSON they produce, including the order of
 * members. The game layer hands an event to its registered dispatchers and posts its own records
 * to /api/appevent, while the module layer posts to /collect. The tests call a manager, let the
 * services settle, and read the last body that the scripted server received. Account, career and
 * server are remembered between calls, so the order of the calls within a test decides what a
 * later report contains.
 */
#include "ScriptedServerTest.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Json.h"
#include "framework/client/settings/Environment.h"
#include "services/DeviceInfo.h"
#include "services/game-layer/analytics/AppEventDispatcher.h"
#include "services/game-layer/analytics/AppEventManager.h"
#include "services/module-layer/account/AccountServiceManager.h"
#include "services/module-layer/analytics/AppEventManager.h"

using namespace Narvo;
using engine::Application;
using engine::Json;

namespace {

// Keeps the latest call as the hook's name followed by its arguments, such as
// logout{"event":"LOGOUT"}. One comparison thus shows both which hook was chosen and what it was
// given.
struct Recorder : SDK::AppEventDispatcher {
    std::string getDispatcherName() const override { return "Recorder"; }
    void OnEnterGame(const AnalyticsArgs& args) override { Keep("enter", args); }
    void OnLeaveGame(const AnalyticsArgs& args) override { Keep("leave", args); }
    void OnLogout(const AnalyticsArgs& args) override { Keep("logout", args); }
    void AddUserProperties(const AnalyticsArgs& args) override { Keep("add", args); }
    void OnCustomEvent(const AnalyticsArgs& args) override { Keep("custom", args); }
    void Keep(const std::string& hook, const AnalyticsArgs& args) { Last = hook + ToJson(args).dump(); }

    // Empty until a hook has been called, and overwritten by each later one.
    std::string Last;
};

class AnalyticsTest : public ScriptedServerTest {
protected:
    AnalyticsTest() {
        // The country answered here is the one the login record must show, so the reply is
        // scripted before the services start.
        Reply("/json/", R"({"country_code":"CU"})");
        StartServices();
    }

    // Two unrelated singletons share a class name. This one belongs to the game layer, and the one
    // below, from Client::SDK, to the module layer.
    static SDK::AppEventManager& Game() { return SDK::AppEventManager::Instance(); }
    static Client::SDK::AppEventManager& Module() { return Client::SDK::AppEventManager::Instance(); }

    // The game layer's latest record, without the two members that every record has.
    std::string GameRecord() {
        Settle();
        // The body is a JSON object whose json member holds the record as text, hence the two
        // parses.
        Json record = Json::parse(Json::parse(LastBody("/api/appevent")).at("json").get<std::string>());
        // The package name must be the last member as well as have the right value. It and the
        // device id are checked here and then removed, so the tests can compare fixed text.
        EXPECT_EQ(record.back(), Application::Info().Identifier);
        EXPECT_EQ(record.at("did"), Application::DeviceId());
        record.erase("package_name");
        record.erase("did");
        return record.dump();
    }

    // Here the body is the record itself, with no wrapping to undo.
    std::string ModuleRecord() {
        Settle();
        return LastBody("/collect");
    }
};

TEST_F(AnalyticsTest, ReportsCarryTheAccountAndTheCareerForAsLongAsTheyLast) {
    const auto recorder = std::make_shared<Recorder>();
    Game().AddDispatcher(recorder);
    Game().Login("ann", SDK::AppEventManager::LoginType::STAND_ALONE, "pc");
    // Extra arguments are added behind the event's own members, and the account comes from the
    // login before.
    Game().EnterGame("u1", "Ann", 0, 3, {{"country", 5}});
    EXPECT_EQ(
        recorder->Last,
        R"(enter{"event":"ENTER_GAME","user_id":"u1","rolename":"Ann","profession":0,"level":3,"account_id":"ann","country":5})");
    // The user id and profession are not passed here; they are remembered from EnterGame. After
    // Logout, the user id is no longer reported.
    Game().LeaveGame(0);
    EXPECT_EQ(recorder->Last,
              R"(leave{"event":"LEAVE_GAME","online_time":0,"account_id":"ann","user_id":"u1","profession_id":0})");
    Game().Logout();
    EXPECT_EQ(recorder->Last, R"(logout{"event":"LOGOUT","account_id":"ann"})");
    // The properties are nested in a member of their own, and no account is added.
    Game().AddUserProperties({{"current_stage_pass", 1}});
    EXPECT_EQ(recorder->Last, R"(add{"event":"ADDUSERPROPERTIES","properties":{"current_stage_pass":1}})");

    // The event's name selects the hook, so a custom LOGOUT arrives as a logout. Unlike the real
    // one above, it carries no account. A name that isn't text, such as 1, goes to the custom hook
    // unchanged.
    Game().CustomEvent({{"event", "LOGOUT"}});
    EXPECT_EQ(recorder->Last, R"(logout{"event":"LOGOUT"})");
    Game().CustomEvent({{"event", 1}});
    EXPECT_EQ(recorder->Last, R"(custom{"event":1})");
}

TEST_F(AnalyticsTest, ADispatcherThatFailsOrIsSwitchedOffDoesNotStopTheOthers) {
    struct Broken : SDK::AppEventDispatcher {
        std::string getDispatcherName() const override { return "Broken"; }
        void OnLogout(const AnalyticsArgs&) override { throw std::runtime_error("boom"); }
    };
    const auto recorder = std::make_shared<Recorder>();
    // Registered ahead of the recorder, so that an exception which ended the round would leave the
    // recorder empty.
    Game().AddDispatcher(std::make_shared<Broken>());
    Game().AddDispatcher(recorder);
    Game().Logout();
    EXPECT_NE(recorder->Last, "");
    // A false value under the dispatcher's own name switches it off. The second logout therefore
    // adds no message, and the count stays at 1.
    Environment::SetValue("Broken", false);
    Game().Logout();
    EXPECT_EQ(Logged("Dispatcher: Broken, Catch Exception: boom"), 1);
    EXPECT_EQ(TakeFailures(), 1);
}

TEST_F(AnalyticsTest, TheGameCollectorSendsItsOwnRecords) {
    Environment::SetValue("channel_id", std::string("desk"));
    // STAND_ALONE is reported as 0, and idfa is the text "null" rather than a JSON null.
    Game().Login("ann", SDK::AppEventManager::LoginType::STAND_ALONE, Application::DeviceId());
    EXPECT_EQ(
        GameRecord(),
        fmt::format(
            R"({{"event_name":"login","account_id":"ann","login_type":0,"idfa":"null","channel":"desk","country":"CU",)"
            R"("device_type":"{}","os_version":"{}","version":"{}"}})",
            DeviceInfo::Model(), DeviceInfo::OperatingSystem(), Application::Info().Version));
    // Of the three arguments, only the stage id reaches the record.
    Game().StagePass(99999, 1.5F, 2);
    EXPECT_EQ(GameRecord(), R"({"event_name":"stage_pass","stage_id":99999})");
    Game().ChangeMoney("COIN", 5, -2, 3, "Treatment");
    EXPECT_EQ(
        GameRecord(),
        R"({"event_name":"money_changed","money_type":"COIN","old":5,"delta":-2,"current":3,"reason":"Treatment"})");
    Game().BannerAdPrepareFiled(4, "no fill");
    EXPECT_EQ(GameRecord(), R"({"event_name":"ad_prepare_failed","error_id":4,"ad_type":2})");
    // Reported as ad_rewarded with type 3, without the currency and the amount. The record read
    // after CompleteGuide is still this one, so completing a guide sends nothing of its own here.
    Game().AppOpenAdPaid("start", "USD", 12);
    Game().CompleteGuide("Train");
    EXPECT_EQ(GameRecord(), R"({"event_name":"ad_rewarded","from":"start","ad_type":3})");
}

TEST_F(AnalyticsTest, TheModuleCollectorFillsWhatAReportLeavesOut) {
    // Reports fall back on this account when the caller gives none and no earlier report has named
    // one.
    Client::SDK::AccountServiceManager::Instance().AccountId = "signed-in";
    // Read before the login and expected as its LoginTime, so the clock must not move on in
    // between.
    const std::int64_t now = engine::Clock::UnixSeconds();
    Module().OnLogin(std::nullopt, "unknown", std::nullopt);
    EXPECT_EQ(
        ModuleRecord(),
        fmt::format(
            R"({{"EventName":"login","AccountId":"signed-in","Gbid":"","ServerId":0,"GameId":7,"LoginTime":{},)"
            R"("LoginType":"unknown","Ip":"","DeviceId":"{}","Version":"{}","PhoneType":"Linux","PhoneSystem":"{}","Country":null}})",
            now, Application::DeviceId(), Application::Info().Version, DeviceInfo::OperatingSystem()));

    // The account named here is used for later reports, as the opened ad shows, until OnLogout.
    // After that the signed-in account is back, while the selected server 3 stays.
    Module().OnRegister("ann", "unknown", "CU");
    Settle();
    Module().OnSelectServer(3);
    Module().OnRewardVideoAdOpened("Treatment");
    EXPECT_EQ(
        ModuleRecord(),
        R"({"EventName":"ad_opened","AccountId":"ann","Gbid":"","ServerId":3,"GameId":7,"AdType":1,"From":"Treatment"})");

    Module().OnLogout("ann");
    Module().OnGameProgress(1, 2, 3);
    // An extra member may not repeat one the report already has. The exception comes before
    // anything is sent, so the progress record is still the latest.
    EXPECT_THROW(Module().OnRewardVideoAdOpened("Treatment", {{"From", "twice"}}), std::invalid_argument);
    EXPECT_EQ(
        ModuleRecord(),
        R"({"EventName":"client_progress","AccountId":"signed-in","Gbid":"","ServerId":3,"GameId":7,"BigKey":1,"SubKey":2,"SubValue":3})");
    // Six calls returned normally, yet four requests arrived: not each call sends one.
    EXPECT_EQ(Requests("/collect").size(), 4U);
}

}  // namespace
