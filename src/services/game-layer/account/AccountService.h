#pragma once

#include <functional>
#include <string>

namespace Narvo::SDK {

// One way of identifying the player. An id or session that it doesn't hold reads as the empty text.
class AccountService {
public:
    using Callback = std::function<void(bool succeeded)>;

    virtual ~AccountService() = default;

    virtual bool IsLogined() const = 0;
    virtual std::string AccountId() const = 0;
    virtual std::string DeviceId() const { return {}; }
    virtual std::string Session() const { return {}; }
    virtual std::string Token() const = 0;
    virtual void SilentLogin(Callback callback) = 0;
    virtual void Login(Callback callback) = 0;
    virtual void Logout() = 0;
    virtual bool DeleteAccount() { return true; }
    virtual bool SaveAccountAndDeviceId(const std::string& /*accountId*/, const std::string& /*deviceId*/) {
        return true;
    }
    virtual bool SetSession(const std::string& /*session*/) { return true; }
};

}  // namespace Narvo::SDK
