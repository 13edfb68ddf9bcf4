#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Narvo::Client::SDK::Facebook {

struct AccessToken {
    std::string UserId;
    std::string TokenString;
    std::vector<std::string> Permissions;
};

// What the adapters need of Facebook. Handlers are called once, on the main thread.
class IFacebookSdk {
public:
    virtual ~IFacebookSdk() = default;

    virtual void Init(std::function<void()> onCompleted) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    // The handler is called however the dialog ends.
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void()> onEnded) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void LogOut() = 0;
    virtual std::string AppId() const = 0;
    virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
};

}  // namespace Narvo::Client::SDK::Facebook
