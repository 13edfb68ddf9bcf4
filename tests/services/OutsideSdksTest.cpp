/*
 * Checks how the Facebook, Firebase and Max adapters start side by side, and how Google Play
 * reviews run from request to launch. StartAll registers the scripted SDKs, starts the modules and
 * hands back a start-up that is still running; a test then ends each SDK by hand, in the order it
 * likes, before it awaits the joint result.
 */
#include <thread>

#include "ScriptedSdks.h"
#include "framework/client/settings/ProjectConfig.h"
#include "services/adapters/facebook/SDKFacebook.h"
#include "services/adapters/firebase/SDKFirebase.h"
#include "services/adapters/google-play/ReviewServiceGooglePlay.h"
#include "services/adapters/max/SDKMax.h"
#include "support/ServicesTest.h"

using namespace Narvo::Client::SDK;
using engine::FrameLoop;
using Scripted::Calls;

namespace {

class OutsideSdksTest : public ServicesTest {
protected:
    // Only the start of the modules is awaited. The task of Initialize is returned unfinished,
    // because the callbacks that end it come from the test.
    engine::Task<bool> StartAll() {
        ::Narvo::Client::ProjectConfig::SetConfig("max_sdk_key", std::string("SECRET"));
        Facebook::RegisterFactories(_facebook);
        Firebase::RegisterFactories(_firebase);
        SDKManager::AddSDKFactory(std::make_shared<Max::SDKMaxFactory>(_max));
        FrameLoop::Await(::Narvo::ServiceSetup::StartModules());
        return SDKManager::Instance().Initialize();
    }

    std::shared_ptr<Scripted::FacebookSdk> _facebook = std::make_shared<Scripted::FacebookSdk>();
    std::shared_ptr<Scripted::FirebaseSdk> _firebase = std::make_shared<Scripted::FirebaseSdk>();
    std::shared_ptr<Scripted::MaxSdk> _max = std::make_shared<Scripted::MaxSdk>();
};

TEST_F(OutsideSdksTest, AllStartTogetherAndTheResultComesOnTheMainThread) {
    const auto startUp = StartAll();
    EXPECT_EQ(_max->Asked, (Calls{"key SECRET", "user", "start"})) << "the last starts before the first has ended";
    _firebase->Status.SetResult({true, "Available"});
    // IsInitialized returns this flag, so it is set before the callback runs. The next test leaves
    // it false, and Facebook's start then counts as failed.
    _facebook->Started = true;
    _facebook->FinishStartUp();
    // The join makes sure that the event has been raised in full on the other thread. The start-up
    // is still not done, since its end is delivered by a frame of the main thread.
    std::jthread([&] { _max->OnSdkInitializedEvent({true, "DO", false}); }).join();
    EXPECT_FALSE(startUp.IsDone());

    EXPECT_TRUE(FrameLoop::Await(startUp));
    EXPECT_EQ(_facebook->Activations, 1);
    EXPECT_EQ(_firebase->Asked, (Calls{"collect", "1800"}));
    EXPECT_EQ(Logged("SECRET"), 0);
}

TEST_F(OutsideSdksTest, OneThatFailsSpoilsTheResultButNotTheOthers) {
    const auto startUp = StartAll();
    _facebook->FinishStartUp();
    // An unavailable Firebase still reports True below. It is merely asked for nothing, neither
    // collection nor a session timeout, so Facebook alone spoils the result.
    _firebase->Status.SetResult({false, "UnavailableOther"});
    _max->OnSdkInitializedEvent({true, "DO", false});

    EXPECT_FALSE(FrameLoop::Await(startUp));
    EXPECT_EQ(_facebook->Activations, 0);
    EXPECT_EQ(_firebase->Asked, Calls{});
    for (const char* line :
         {"Facebook initialize result: False", "Firebase initialize result: True", "Max initialize result: True"})
        EXPECT_EQ(Logged(line), 1) << line;
}

TEST_F(OutsideSdksTest, ReviewAttemptsAreIndependentAndLaunchOnlyWhatWasGranted) {
    std::vector<std::shared_ptr<Scripted::PlayReview>> attempts;
    // The factory gets a function that makes a new object for each review, and attempts keeps a
    // share of each so that the test can end them separately.
    ReviewServiceManager::SetReviewServiceFactory(std::make_shared<GooglePlay::ReviewServiceGooglePlayFactory>(
        [&] { return attempts.emplace_back(std::make_shared<Scripted::PlayReview>()); }));
    FrameLoop::Await(::Narvo::ServiceSetup::StartModules());
    ReviewServiceManager::Instance().Review();
    ReviewServiceManager::Instance().Review();
    ASSERT_EQ(attempts.size(), 2U);

    // Both requests are pending by now. The first ends with an error although it carries review
    // info, and that info must not be launched.
    attempts[0]->Request.SetResult({{1, "NoStore"}, "refused"});
    attempts[1]->Request.SetResult({{}, "granted"});
    attempts[1]->Launch.SetResult({});
    FrameLoop::RunFrames(3);
    EXPECT_EQ(attempts[0]->LaunchedWith, "");
    EXPECT_EQ(attempts[1]->LaunchedWith, "granted");
    EXPECT_EQ(Logged("Request flow operation:NoStore"), 1);
    EXPECT_EQ(Logged("Opoen review ovver!"), 1);
}

}  // namespace
