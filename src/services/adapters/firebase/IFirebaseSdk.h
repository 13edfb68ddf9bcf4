#pragma once

#include <chrono>
#include <string>

#include "engine/Task.h"

namespace Narvo::Client::SDK::Firebase {

// Whether Firebase can be used, and the name that it gives to that state.
struct DependencyStatus {
    bool Available = false;
    std::string Name;
};

// What the adapter needs of Firebase.
class IFirebaseSdk {
public:
    virtual ~IFirebaseSdk() = default;

    virtual engine::Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetSessionTimeoutDuration(std::chrono::seconds duration) = 0;
};

}  // namespace Narvo::Client::SDK::Firebase
