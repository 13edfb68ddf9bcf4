#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/core/Singleton.h"
#include "services/game-layer/account/ThirdLoginType.h"

namespace Narvo::SDK {

// The codes that a failed outside sign-in reports.
struct ThirdLoginErrCode {
    static constexpr int OK = 0;
    static constexpr int SDKNotInit = -1;
    static constexpr int UserCanceled = -2;
    static constexpr int NoLoginType = -3;
};

// The sign-in with one kind of outside account.
class ThirdLogin {
public:
    using SuccessCallback = std::function<void(const ThirdUserInfo& user)>;
    using FailureCallback = std::function<void(int code, const std::string& message)>;

    virtual ~ThirdLogin() = default;

    virtual void Login(SuccessCallback success, FailureCallback failure) = 0;
    virtual void Logout() = 0;
    virtual void Update();
    virtual void OnNativeGoogleCallback(const std::string& json);
    virtual void OnNativeWechatCallback(const std::string& json);
    virtual void OnNativeQQCallback(const std::string& json);
};

// Starts outside sign-ins, and hands them the results that the platform reports.
class ThirdLoginManager : public Singleton<ThirdLoginManager> {
public:
    // A type keeps its first implementation.
    void AddThirdLogin(ThirdLoginType type, std::shared_ptr<ThirdLogin> login);
    bool IsSupportThirdLogin(ThirdLoginType type) const { return _logins.contains(type); }

    void Login(ThirdLoginType type, ThirdLogin::SuccessCallback success, ThirdLogin::FailureCallback failure);
    void Update(ThirdLoginType type);
    void OnNativeGoogleCallback(ThirdLoginType type, const std::string& json);
    void OnNativeWechatCallback(ThirdLoginType type, const std::string& json);
    void OnNativeQQCallback(ThirdLoginType type, const std::string& json);

private:
    ThirdLogin* LoginOf(ThirdLoginType type) const;

    std::map<ThirdLoginType, std::shared_ptr<ThirdLogin>> _logins;
};

}  // namespace Narvo::SDK
