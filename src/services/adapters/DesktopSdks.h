/*
 * Implements the outside SDK interfaces without any SDK behind them. What a caller may wait for,
 * be it a callback, a task or an event, is completed at once, so start-up cannot hang on it. The
 * state queries then answer that nothing is initialised, signed in or ready.
 */
#pragma once

#include <stdexcept>

#include "services/adapters/facebook/IFacebookSdk.h"
#include "services/adapters/firebase/IFirebaseSdk.h"
#include "services/adapters/google-account/IGoogleSignIn.h"
#include "services/adapters/google-play/IPlayReview.h"
#include "services/adapters/max/IMaxSdk.h"

// The outside SDKs as the desktop has them: each ends its start-up at once and reports that it is unavailable.
// None ever fakes a sign-in.
namespace Narvo::Client::SDK::Desktop {

// Both callbacks run inside the call that receives them, before it returns.
class FacebookSdk : public Facebook::IFacebookSdk {
public:
    void Init(std::function<void()> onCompleted) override { onCompleted(); }
    bool IsInitialized() const override { return false; }
    void ActivateApp() override {}
    // The callback says only that the dialog has ended. The caller learns from IsLoggedIn, which
    // stays false, that nobody signed in.
    void LogInWithReadPermissions(const std::vector<std::string>&, std::function<void()> onEnded) override {
        onEnded();
    }
    bool IsLoggedIn() const override { return false; }
    void LogOut() override {}
    std::string AppId() const override { return {}; }
    std::optional<Facebook::AccessToken> CurrentAccessToken() const override { return std::nullopt; }
};

class GoogleSignIn : public GoogleAccount::IGoogleSignIn {
public:
    bool IsAvailable() const override { return false; }
    engine::Task<GoogleAccount::GoogleUser> SignIn() override {
        // The task returned has already failed, so the error reaches whoever awaits it and is not
        // thrown by the call to SignIn.
        const engine::CompletionSource<GoogleAccount::GoogleUser> refusal;
        refusal.SetException(
            std::make_exception_ptr(std::runtime_error("Google sign-in is unavailable on the desktop")));
        return refusal.GetTask();
    }
    void SignOut() override {}
};

class FirebaseSdk : public Firebase::IFirebaseSdk {
public:
    engine::Task<Firebase::DependencyStatus> CheckAndFixDependenciesAsync() override {
        // The false flag carries the refusal as an ordinary result, so awaiting this does not
        // throw.
        co_return {false, "Unavailable"};
    }
    void SetAnalyticsCollectionEnabled(bool) override {}
    void SetSessionTimeoutDuration(std::chrono::seconds) override {}
};

class PlayReview : public GooglePlay::IPlayReview {
public:
    // Yields the error together with an empty second member, so there is nothing to launch a
    // review with.
    engine::Task<GooglePlay::ReviewRequest> RequestReviewFlow() override { co_return {Unavailable(), {}}; }
    engine::Task<GooglePlay::ReviewError> LaunchReviewFlow(std::string) override { co_return Unavailable(); }

private:
    static GooglePlay::ReviewError Unavailable() { return {-1, "Unavailable"}; }
};

// Loading does nothing and no ad is ever ready.
class MaxSdk : public Max::IMaxSdk {
public:
    void SetSdkKey(const std::string&) override {}
    void SetUserId(const std::string&) override {}
    // The event is raised inside this call and not again, so a handler must be attached
    // beforehand. IsInitialized still answers false afterwards.
    void InitializeSdk() override { OnSdkInitializedEvent({}); }
    bool IsInitialized() const override { return false; }
    void LoadRewardedAd(const std::string&) override {}
    bool IsRewardedAdReady(const std::string&) const override { return false; }
    void ShowRewardedAd(const std::string&) override {}
    void ShowMediationDebugger() override {}
};

}  // namespace Narvo::Client::SDK::Desktop
