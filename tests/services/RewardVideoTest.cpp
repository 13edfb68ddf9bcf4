/*
 * Checks reward video ads from loading and showing to the reward, the reload and the revenue
 * report. The fixture turns the ad events into short texts in _messages, so one comparison covers
 * both what happened and in which order. With Max, a test raises the SDK's events itself and then
 * runs frames, because their effects arrive on the main thread; without Max, the desktop's own ad
 * is used.
 */
#include <thread>

#include "ScriptedSdks.h"
#include "engine/Clock.h"
#include "engine/Json.h"
#include "engine/Preferences.h"
#include "framework/client/settings/ProjectConfig.h"
#include "services/adapters/max/RewardVideoAdMax.h"
#include "services/module-layer/ads/RewardVideoAdManager.h"
#include "services/module-layer/analytics/AppEventManager.h"
#include "support/ServicesTest.h"

using namespace Narvo::Client::SDK;
using engine::FrameLoop;
using Narvo::Client::IEventMessage;
using Scripted::Calls;
using Ads = RewardVideoAdManager;

namespace {

class RewardVideoTest : public ServicesTest {
protected:
    // The listeners are added before any test starts the modules, so an event raised during the
    // start is noted too.
    RewardVideoTest() {
        auto& bus = ::Narvo::Client::EventManager::Instance();
        bus.AddListener<Ads::RewardVideoAdReady>([this] { _messages.emplace_back("ready"); });
        bus.AddListener<Ads::RewardVideoAdClose>([this] { _messages.emplace_back("close"); });
        bus.AddListener<Ads::RewardVideoAdOpen>([this](const IEventMessage& message) {
            _messages.push_back("open " + static_cast<const Ads::RewardVideoAdOpen&>(message).From);
        });
        bus.AddListener<Ads::RewardVideoAdShowError>([this](const IEventMessage& message) {
            _messages.push_back("error " +
                                std::to_string(static_cast<const Ads::RewardVideoAdShowError&>(message).ErrorId));
        });
    }

    void StartWithMax() {
        ::Narvo::Client::ProjectConfig::SetConfig("max_reward_video_ad_id", std::string("unit"));
        // The factory must be set before the modules start, or the desktop's ad would be used as
        // in the first test.
        Ads::SetRewardVideoAdFactory(std::make_shared<Max::RewardVideoAdMaxFactory>(_max));
        FrameLoop::Await(::Narvo::ServiceSetup::StartModules());
    }

    void Show() {
        Ads::Instance().ShowRewardVideoAd("Treatment", [this](const auto&) { ++_rewards; });
        FrameLoop::RunFrames(2);
    }

    // Measures the wait until the next load. Asked is emptied first, so an earlier load can't end
    // the wait, and it must then hold the load alone: any other noted call would keep the
    // comparison from matching.
    double SecondsUntilLoad() {
        _max->Asked.clear();
        const double start = engine::Clock::RealTime();
        FrameLoop::RunUntil([&] { return _max->Asked == Calls{"load unit"}; }, 200);
        return engine::Clock::RealTime() - start;
    }

    std::shared_ptr<Scripted::MaxSdk> _max = std::make_shared<Scripted::MaxSdk>();
    Calls _messages;
    int _rewards = 0;
};

TEST_F(RewardVideoTest, TheDesktopGrantsAtOnce) {
    StartServices();
    Show();
    EXPECT_EQ(_rewards, 1);
    EXPECT_EQ(_messages, (Calls{"ready", "open Treatment", "close"}));
    EXPECT_EQ(engine::Preferences::GetInt("reward_video_ad_total_watched_count"), 1);
}

TEST_F(RewardVideoTest, LoadingWaitsForMaxAndBacksOffUntilAnAdArrives) {
    StartWithMax();
    // The flag is set only after the start, so the first load comes with the later look at Max
    // after 10 seconds.
    _max->Started = true;
    EXPECT_NEAR(SecondsUntilLoad(), 10, 0.1);
    // Failed loads wait 5, 25 and then 120 seconds, and a fourth failure shows that the wait grows
    // no further.
    for (const int delay : {5, 25, 120, 120}) {
        _max->OnAdLoadFailedEvent("unit", {204, "no fill"});
        EXPECT_NEAR(SecondsUntilLoad(), delay, 0.1);
    }
    // With no ad loaded, a show reports the code of the last failed load, here 204.
    Show();
    _max->OnAdLoadedEvent("unit", {});
    FrameLoop::RunFrames(2);
    // The ad has been announced, but Ready is still false. The show therefore ends with error 200
    // and never reaches the SDK, as Asked shows.
    Show();
    EXPECT_EQ(_messages, (Calls{"error 204", "ready", "error 200"}));
    EXPECT_EQ(_max->Asked, Calls{"load unit"});

    // The ad that arrived has reset the waits, so this failure starts again at 5 seconds and not
    // at 120.
    _max->OnAdLoadFailedEvent("unit", {204, "no fill"});
    EXPECT_NEAR(SecondsUntilLoad(), 5, 0.1);
}

TEST_F(RewardVideoTest, AShowRewardsOnTheMainThreadAndLoadsAgainHoweverItEnds) {
    _max->Started = _max->Ready = true;
    StartWithMax();
    Show();
    EXPECT_EQ(_max->Asked.back(), "show unit");
    std::jthread([&] {
        _max->OnAdDisplayedEvent("unit", {});
        _max->OnAdReceivedRewardEvent("unit", {"coins", 50});
        _max->OnAdHiddenEvent("unit", {});
    }).join();
    // The thread has ended, but no frame has run since, so the reward is still to come.
    EXPECT_EQ(_rewards, 0);
    EXPECT_NEAR(SecondsUntilLoad(), 0.5, 0.1);
    // There is no "ready" in this list because the test never raised the loaded event.
    EXPECT_EQ(_messages, (Calls{"open Treatment", "close"}));

    Show();
    // A show that fails also leads to a new load after half a second, but it grants nothing: the
    // count stays at 1.
    _max->OnAdDisplayFailedEvent("unit", {-23, "expired"});
    EXPECT_NEAR(SecondsUntilLoad(), 0.5, 0.1);
    EXPECT_EQ(_rewards, 1);
}

TEST_F(RewardVideoTest, RevenueIsReportedEachTimeItPassesACent) {
    struct CentRecorder : AppEventDispatcher {
        // The recorder only borrows the vector, whose address the factory passes on below, so the
        // vector must outlive it.
        explicit CentRecorder(std::vector<engine::Json>* reports) : Reports(reports) {}
        std::string Name() const override { return "Recorder"; }
        void OnRewardVideoAdPaied001(const ::Narvo::AnalyticsArgs& args) override { Reports->push_back(ToJson(args)); }
        std::vector<engine::Json>* Reports;
    };
    std::vector<engine::Json> reports;
    AppEventManager::AddAppEventDispatcherFactory(std::make_shared<AppEventDispatcherFactory<CentRecorder>>(&reports));
    StartWithMax();
    // Three payments of 0.004 add up to 0.012, which passes a cent and is reported as a whole. The
    // sum then starts again from zero, and the last 0.01 stays stored without a report. The total
    // keeps all 0.022.
    for (const double revenue : {0.004, 0.004, 0.004, 0.01}) _max->OnAdRevenuePaidEvent("unit", {"net", revenue, ""});
    FrameLoop::RunFrames(2);

    ASSERT_EQ(reports.size(), 1U);
    EXPECT_NEAR(reports[0].at("Revenue").get<double>(), 0.012, 1e-6);
    EXPECT_EQ(reports[0].at("network"), "net");
    EXPECT_FLOAT_EQ(engine::Preferences::GetFloat("reward_video_ad_revenue_001"), 0.01F);
    EXPECT_FLOAT_EQ(engine::Preferences::GetFloat("reward_video_ad_total_revenue"), 0.022F);
}

TEST_F(RewardVideoTest, ACallbackFromAnotherThreadRunsOnceOnTheMainThread) {
    FrameLoop::Await(::Narvo::ServiceSetup::StartModules());
    RewardVideoAdEditor ad;
    std::jthread([&] { ad.OnAdClosed(); }).join();
    // The call from the other thread leaves no line in the log by itself. The frames below run it,
    // and the count of 1 shows that it is not repeated.
    EXPECT_EQ(Logged("OnAdClosed"), 0);
    FrameLoop::RunFrames(3);
    EXPECT_EQ(Logged("Reward Ad Callback(OnAdClosed) Not In Main Thread"), 1);
    EXPECT_EQ(_messages, Calls{"close"});
}

}  // namespace
