#pragma once

#include <string>

#include "engine/Signal.h"

namespace Narvo::Client::SDK::Max {

struct SdkConfiguration {
    bool IsSuccessfullyInitialized = false;
    std::string CountryCode;
    bool IsTestModeEnabled = false;
};

struct AdInfo {
    std::string NetworkName;
    double Revenue = 0;
    // All of it, in a form for the log.
    std::string Description;
};

struct ErrorInfo {
    int Code = 0;
    std::string Message;
};

struct Reward {
    std::string Label;
    int Amount = 0;
};

// What the adapters need of MAX. Its events may be raised on any thread.
class IMaxSdk {
public:
    // An event of the ad unit whose id comes first.
    template <class Detail>
    using AdEvent = engine::Signal<const std::string&, const Detail&>;

    virtual ~IMaxSdk() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    // Raises OnSdkInitializedEvent once, whether the start succeeds or not.
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void LoadRewardedAd(const std::string& adId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adId) const = 0;
    virtual void ShowRewardedAd(const std::string& adId) = 0;
    virtual void ShowMediationDebugger() = 0;

    engine::Signal<const SdkConfiguration&> OnSdkInitializedEvent;
    AdEvent<AdInfo> OnAdLoadedEvent;
    AdEvent<ErrorInfo> OnAdLoadFailedEvent;
    AdEvent<AdInfo> OnAdDisplayedEvent;
    AdEvent<AdInfo> OnAdClickedEvent;
    AdEvent<AdInfo> OnAdRevenuePaidEvent;
    AdEvent<AdInfo> OnAdHiddenEvent;
    AdEvent<ErrorInfo> OnAdDisplayFailedEvent;
    AdEvent<Reward> OnAdReceivedRewardEvent;
};

}  // namespace Narvo::Client::SDK::Max
