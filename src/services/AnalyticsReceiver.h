#pragma once

#include <exception>
#include <string>

#include <fmt/format.h>

#include "engine/Log.h"
#include "services/AnalyticsArgs.h"

namespace Narvo {

// The hooks that the analytics dispatchers of both layers have. A dispatcher overrides those of the events that it
// forwards, and may use the arguments only during the call. Each layer names the arguments in its own way.
class AnalyticsReceiver {
public:
    virtual ~AnalyticsReceiver() = default;

    virtual void OnLogin(const AnalyticsArgs&) {}
    virtual void OnLogout(const AnalyticsArgs&) {}
    virtual void OnRewardVideoAdPrepareSucc(const AnalyticsArgs&) {}
    virtual void OnRewardVideoAdPrepareFiled(const AnalyticsArgs&) {}
    virtual void OnRewardVideoAdButtonShowed(const AnalyticsArgs&) {}
    virtual void OnRewardVideoAdButtonClicked(const AnalyticsArgs&) {}
    virtual void OnRewardVideoAdOpened(const AnalyticsArgs&) {}
    virtual void OnRewardVideoAdClosed(const AnalyticsArgs&) {}
    virtual void OnRewardVideoAdError(const AnalyticsArgs&) {}
    virtual void OnRewardVideoAdClicked(const AnalyticsArgs&) {}
    virtual void OnRewardVideoAdRewarded(const AnalyticsArgs&) {}
    virtual void OnRewardVideoAdPaied(const AnalyticsArgs&) {}
    virtual void OnRewardVideoAdPaied001(const AnalyticsArgs&) {}
    virtual void OnCustomEvent(const AnalyticsArgs&) {}
};

// Hands a report to one dispatcher. Its failure is logged, and reaches neither the reporter nor the other dispatchers.
template <class Dispatcher, class... Report>
void DeliverReport(Dispatcher& dispatcher, const std::string& name, const Report&... report) {
    try {
        dispatcher.Dispatch(report...);
    } catch (const std::exception& error) {
        engine::Log::Failure(fmt::format("Dispatcher: {}, Catch Exception: {}", name, error.what()));
    }
}

}  // namespace Narvo
