/*
 * Implements the adapters' SDK interfaces in memory, so that a test decides when and how each call
 * ends. Some calls stay pending until the test completes them, others answer at once from public
 * flags, and the calls worth checking are kept in lists, counters or strings. The services and the
 * test share the same object, and the test raises Max's events on it directly.
 */
#pragma once

#include <string>
#include <vector>

#include "services/adapters/DesktopSdks.h"

// Outside SDKs that do as a test says and note what they are asked.
namespace Scripted {

using namespace Narvo::Client::SDK;
using Calls = std::vector<std::string>;

struct FacebookSdk : Facebook::IFacebookSdk {
    // The callback is only stored. FinishStartUp may be called once Init has run; before that it
    // is empty, and calling it would throw.
    void Init(std::function<void()> onCompleted) override { FinishStartUp = std::move(onCompleted); }
    bool IsInitialized() const override { return Started; }
    void ActivateApp() override { ++Activations; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, std::function<void()> onEnded) override {
        // Cancelling leaves Token as it was, and onEnded is called in both cases, so the caller
        // has to look at the token to learn the outcome.
        if (!Cancels) Token = {"fb-user", "SECRET-token", permissions};
        onEnded();
    }
    bool IsLoggedIn() const override { return Token.has_value(); }
    void LogOut() override { Token.reset(); }
    std::string AppId() const override { return "fb-app"; }
    std::optional<Facebook::AccessToken> CurrentAccessToken() const override { return Token; }

    std::function<void()> FinishStartUp;
    bool Started = false;
    bool Cancels = false;
    int Activations = 0;
    // This is the whole login state: it is set by a login, emptied by LogOut and read by both
    // IsLoggedIn and CurrentAccessToken.
    std::optional<Facebook::AccessToken> Token;
};

struct GoogleSignIn : GoogleAccount::IGoogleSignIn {
    engine::Task<GoogleAccount::GoogleUser> SignIn() override {
        // The co_return below makes this a coroutine, so the exception goes to the task's promise
        // and is met by whoever awaits the task.
        if (Cancels) throw std::runtime_error("cancelled");
        co_return {"SECRET-token"};
    }
    void SignOut() override {}

    bool Cancels = false;
};

struct FirebaseSdk : Firebase::IFirebaseSdk {
    // The task stays pending until the test sets a result on Status.
    engine::Task<Firebase::DependencyStatus> CheckAndFixDependenciesAsync() override { return Status.GetTask(); }
    void SetAnalyticsCollectionEnabled(bool enabled) override { Asked.emplace_back(enabled ? "collect" : "stop"); }
    void SetSessionTimeoutDuration(std::chrono::seconds duration) override {
        Asked.push_back(std::to_string(duration.count()));
    }

    engine::CompletionSource<Firebase::DependencyStatus> Status;
    Calls Asked;
};

struct PlayReview : GooglePlay::IPlayReview {
    engine::Task<GooglePlay::ReviewRequest> RequestReviewFlow() override { return Request.GetTask(); }
    engine::Task<GooglePlay::ReviewError> LaunchReviewFlow(std::string reviewInfo) override {
        // Noted before the launch has ended, so a test can see what was launched even if it never
        // completes Launch.
        LaunchedWith = reviewInfo;
        return Launch.GetTask();
    }

    engine::CompletionSource<GooglePlay::ReviewRequest> Request;
    engine::CompletionSource<GooglePlay::ReviewError> Launch;
    std::string LaunchedWith;
};

// All noted calls share one list, which lets a test check their order, such as key, user, start.
// The two const queries note nothing, so the services can poll them without disturbing a
// comparison. InitializeSdk does not set Started; that is left to the test.
struct MaxSdk : Max::IMaxSdk {
    void SetSdkKey(const std::string& key) override { Asked.push_back("key " + key); }
    void SetUserId(const std::string&) override { Asked.emplace_back("user"); }
    void InitializeSdk() override { Asked.emplace_back("start"); }
    bool IsInitialized() const override { return Started; }
    void LoadRewardedAd(const std::string& adId) override { Asked.push_back("load " + adId); }
    bool IsRewardedAdReady(const std::string&) const override { return Ready; }
    void ShowRewardedAd(const std::string& adId) override { Asked.push_back("show " + adId); }
    void ShowMediationDebugger() override { Asked.emplace_back("debugger"); }

    bool Started = false;
    bool Ready = false;
    Calls Asked;
};

}  // namespace Scripted
