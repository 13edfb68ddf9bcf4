/*
 * Checks the chain of start-up tasks, first as a whole on the local services and then task by task
 * against a scripted server. The chain fixture builds a manager that holds a single task, runs
 * frames and notes in _completed whether the chain went on, which tells a task that holds the
 * start from one that lets it pass. Settings and replies have to be in place before the start,
 * because the tasks read them while they run.
 */
#include "ScriptedServerTest.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Resources.h"
#include "framework/client/Platform.h"
#include "framework/client/log/Logger.h"
#include "framework/client/settings/Environment.h"
#include "framework/client/settings/Settings.h"
#include "framework/core/time/TimeUtils.h"
#include "services/GameLink.h"
#include "services/game-layer/startup/SDKCheckVersion.h"
#include "services/game-layer/startup/SDKGlobalInfo.h"
#include "services/game-layer/startup/SDKLocation.h"
#include "services/game-layer/startup/SmallTasks.h"
#include "services/module-layer/SDKManager.h"

using namespace Narvo;
using namespace Narvo::SDK;
using engine::Clock;
using engine::FrameLoop;

namespace {

using StartUpTest = ServicesTest;

TEST_F(StartUpTest, CompletesOnTheLocalServicesWithoutAFailure) {
    StartServices();
    // This is the module layer's SDKManager, a different class from the unqualified one below,
    // which holds the tasks. Its result is false here, yet the chain's tasks still reach their
    // end.
    EXPECT_FALSE(FrameLoop::Await(Client::SDK::SDKManager::Instance().Initialize(), 0.1));
    EXPECT_TRUE(AccountServiceManager::Instance().IsLogined(AccountServiceManager::AccountServiceType::Local));
    EXPECT_EQ(SDKLocation::Instance().CountryCode(), Platform::GetCountryCode());
    EXPECT_EQ(TimeUtils::AppStartTimeInSec, Clock::UnixSeconds());
    EXPECT_FALSE(Environment::GetValue("AppEventDispatcherFacebook", true));
    for (const char* task : {"SDKLocation", "SDKRequireNetwork", "SDKThirdPart"})
        EXPECT_EQ(Logged(fmt::format("Task: {} End", task)), 1) << task;
    // None of these belongs in the chain: each can hold the loading screen for long, or end the game.
    for (const char* task : {"SDKCheckVersion", "SDKCheckChineseIp", "SDKRealnameVerify"})
        EXPECT_EQ(Logged(fmt::format("Task: {} Begin", task)), 0) << task;
    EXPECT_LE(SDKManager::Instance().timeout, 0) << "a slow answer must not fail the start";
    EXPECT_LE(SDKThirdPart::Instance().timeout, 0);
}

TEST_F(StartUpTest, CompletesWithADeadHostAndAClockThatDoesNotRunAhead) {
    // The temporary server is gone at the end of this statement, which leaves an address where
    // nothing answers.
    const std::string deadHost = LoopbackServer([](httplib::Server&) {}).Url();
    Settings::Current().UseLocalServices(deadHost, "0123456789abcdef");
    // Puts 500 seconds on the clock before the start. A server time worked out without subtracting
    // RealTimeSinceStart would then run about 500 seconds ahead.
    Clock::Skip(500);
    StartServices();
    const double serverTime = TimeUtils::AppStartTimeInSec + (Clock::RealTime() - TimeUtils::RealTimeSinceStart);
    EXPECT_NEAR(serverTime, Clock::UnixSeconds(), 1.5);
}

TEST_F(StartUpTest, TheEnvironmentResourceGivesItsScalarsAndADamagedOneIsOnlyLogged) {
    const auto load = [&](const std::string& resource) {
        // The resource is written before the component is added, since adding the component is
        // what loads it.
        engine::Files::Write(DataFolder() / "Environment.txt", resource);
        engine::SceneObject::Create("Environment").AddComponent<SDKGlobalInfo>();
    };
    engine::Resources::AddFolder(DataFolder());
    load(SDKGlobalInfo::EncryEnvironData(R"({"on":true,"count":2.0,"ratio":0.5,"name":"a","list":[]})"));
    // The damaged resource must not wipe what the first one gave, so the data below still holds
    // the first one's values. There true reads "True", 2.0 reads "2", and the list is left out.
    load("AAAA");
    EXPECT_EQ(Environment::GetEnvironmentData(), "on:True\ncount:2\nratio:0.5\nname:a\n");
    EXPECT_EQ(Logged("LoadEnvironment Catch Exception: "), 1);
    EXPECT_EQ(TakeFailures(), 1);
}

class StartUpChainTest : public ScriptedServerTest {
protected:
    // Starts a chain of one task.
    template <class T>
    void Start() {
        auto& chain = engine::SceneObject::Create("Chain").AddComponent<SDKManager>();
        // Replaces the whole list of tasks, so nothing but T can hold or end this chain.
        chain.tasks = {chain.GetObject().AddComponent<T>()};
        // A test may start a second chain, which must not pass on the completion of the first.
        _completed = false;
        chain.Init([this] { _completed = true; }, {});
        Settle();
    }

    void StartVersionCheck(const char* force, const char* ask) {
        engine::Application::Info().Version = "1.2.10";
        // Notes the address and returns true, as the stored copy equals what was passed. No
        // browser is opened.
        engine::Application::SetUrlOpener([this](const std::string& url) { return _opened.emplace_back(url) == url; });
        Environment::SetValue("force_update_version", std::string(force));
        Environment::SetValue("ask_update_version", std::string(ask));
        Environment::SetValue("force_update_url", std::string("https://example.org/force"));
        for (const char* tip : {"__ShowForceUpdateTip", "__ShowAskUpdateTip", "__ShowGetVersionInfoFailedTip"}) {
            // Only the latest tip is kept. The captured pointer stays valid after the loop because
            // it points to a string literal.
            EventManager::Instance().Register(tip, [this, tip] { _tip = tip; });
        }
        Start<SDKCheckVersion>();
    }

    bool _completed = false;
    std::string _tip;
    std::vector<std::string> _opened;
};

TEST_F(StartUpChainTest, ServerTimeRoundsHalvesToEvenAndDistrustsAReplyWithoutANumber) {
    StartServices();
    // The replies are milliseconds. 2500 is 2.5 seconds and becomes 2, while 3500 is 3.5 and
    // becomes 4, so halves go to the even neighbour. Replies without a number, with a number as
    // text or with one far too large give no server time.
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {R"({"now":2500})", 2},    {R"({"now":3500})", 4},   {"{}", {}},
        {R"({"now":"3500"})", {}}, {R"({"now":1e300})", {}}, {"<html>", {}},
    };
    for (const auto& [reply, seconds] : cases) {
        Reply("/time.php", reply);
        ASSERT_TRUE(RunStartUpChain());
        // A usable reply must match exactly. Otherwise the device's clock is expected, with one
        // second allowed because it may move on between the start and this check.
        EXPECT_NEAR(TimeUtils::AppStartTimeInSec, seconds.value_or(Clock::UnixSeconds()), seconds ? 0 : 1) << reply;
    }
}

TEST_F(StartUpChainTest, TheCountryLookedUpWinsOverTheLocale) {
    // Scripted before the start, as the lookup is part of it. The code is kept in lower case, just
    // as the server sent it.
    Reply("/json/", R"({"country_code":"do"})");
    StartServices();
    EXPECT_EQ(SDKLocation::Instance().CountryCode(), "do");
}

TEST_F(StartUpChainTest, TheTickNeedsAnAccountEscapesItsQueryAndCountsOnlyTimePlayed) {
    StartServices();
    // The services have started, but no account is known yet, so no tick may go out.
    EXPECT_TRUE(Requests("/account/tick").empty());

    GameLink::AccountId = [] { return "a&b=c"; };
    Environment::SetValue("channel_id", std::string("x y"));
    // 3.2 seconds pass in frames and are counted as 3. The 300 seconds skipped after them are not
    // time played and must not appear in online_time.
    FrameLoop::RunFor(3.2);
    Clock::Skip(300);
    Settle();
    ASSERT_EQ(Requests("/account/tick").size(), 1U);
    const auto& game = engine::Application::Info();
    // The characters & and = in the account id would break the query apart if they were not
    // escaped, and the space becomes %20.
    EXPECT_EQ(Requests("/account/tick")[0].Target, "/account/tick?accountId=a%26b%3Dc&appVersion=" + game.Version +
                                                       "&packageName=" + game.Identifier + "&channel=x%20y");
    // The event travels as JSON text inside the body's JSON, so its quotes carry backslashes
    // there.
    EXPECT_PRED_FORMAT2(testing::IsSubstring, R"(\"online_time\":3,)", LastBody("/api/appevent"));
}

TEST_F(StartUpChainTest, TheRegionCheckCompletesWhateverTheAnswer) {
    // The server answers with status 500, and the chain has to go on all the same.
    Reply("/is_chinese_ip.php", std::nullopt);
    Start<SDKCheckChineseIp>();
    EXPECT_TRUE(_completed);
    EXPECT_EQ(Requests("/is_chinese_ip.php").size(), 1U);
    TakeFailures();
}

TEST_F(StartUpChainTest, AVersionAtTheThresholdsIsNotAskedToUpdate) {
    // Both thresholds equal the game's version. Only a version below a threshold is asked to
    // update.
    StartVersionCheck("1.2.10", "1.2.10");
    EXPECT_TRUE(_completed);
    EXPECT_EQ(_tip, "");
}

TEST_F(StartUpChainTest, AnOfferedUpdateHoldsTheChainUntilItIsAnswered) {
    // 1.2.10 is above the forced threshold and below the offered one, so the player is asked.
    StartVersionCheck("1.0.0", "1.3.0");
    EXPECT_EQ(_tip, "__ShowAskUpdateTip");
    EXPECT_FALSE(_completed);
    // false declines the offer: the chain goes on and no address is opened.
    EventManager::Instance().Dispatch("__AskUpdate", false);
    Settle();
    EXPECT_TRUE(_completed);
    EXPECT_TRUE(_opened.empty());
}

TEST_F(StartUpChainTest, AForcedUpdateNeverLetsTheChainGoOn) {
    // The version is below both thresholds, and the forced update wins.
    StartVersionCheck("2.0.0", "2.0.0");
    EXPECT_EQ(_tip, "__ShowForceUpdateTip");
    EventManager::Instance().Dispatch("__ForceUpdate");
    // Declining an offer must not serve as a way around a forced update, so this answer leaves the
    // chain where it is.
    EventManager::Instance().Dispatch("__AskUpdate", false);
    Settle();
    EXPECT_EQ(_opened, std::vector<std::string>{"https://example.org/force"});
    EXPECT_FALSE(_completed);
}

TEST_F(StartUpChainTest, AnUnreadableVersionIsReportedAndUploadsTheLogOnlyOnce) {
    std::string reason;
    GameLink::SetNetworkErrorReason = [&](const std::string& code) { reason = code; };
    StartVersionCheck("1.beta", "0.0.0");
    // The second check comes a minute later and fails in the same way. Both failures are counted,
    // but the log is uploaded for the first alone.
    Clock::Skip(60);
    StartVersionCheck("1.beta", "0.0.0");
    EXPECT_EQ(_tip, "__ShowGetVersionInfoFailedTip");
    EXPECT_EQ(reason, "100");
    EXPECT_FALSE(_completed);
    EXPECT_EQ(Requests("/api/upload.php").size(), 1U);
    EXPECT_EQ(TakeFailures(), 2);
}

}  // namespace
