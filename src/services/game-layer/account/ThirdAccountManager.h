#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Task.h"
#include "services/game-layer/account/ThirdLoginType.h"

namespace Narvo::SDK {

// The client of the account service for outside accounts, and this machine's record of which ones are bound.
class ThirdAccountManager {
public:
    using Text = std::optional<std::string>;

    // The texts are empty unless the state is 0.
    using LoginCallback = std::function<void(int state, const std::string& deviceId, const std::string& accountId,
                                             const std::string& session)>;
    using SessionCallback = std::function<void(int state, const std::string& session)>;

    // The states that callers tell apart. Any other is an error code to show.
    struct State {
        static constexpr int Succ = 0;
        static constexpr int NoAnswer = -1;
        static constexpr int NoSuchBinding = 1003;
        static constexpr int BindRefused = 10001;
        static constexpr int NotBound = 10002;
        static constexpr int LoginRefused = 10003;
    };

    static constexpr const char* LoginUrl = "{0}/Account/{1}/Login";
    static constexpr const char* BindUrl = "{0}/Account/{1}/Bind";
    static constexpr const char* UnbindUrl = "{0}/Account/{1}/Unbind";
    static constexpr const char* CheckBindUrl = "{0}/Account/{1}/CheckBind";
    static constexpr const char* ResetSessionUrl = "{0}/Account/Session/Reset";
    static constexpr const char* CheckSessionUrl = "{0}/Account/Session/Check";
    static constexpr const char* PublishId = "narvo";
    static constexpr const char* thirdLoginTimeTag = "__ThirdLogin_Time__{0}__";
    static constexpr const char* thirdLoginUserIdTag = "__ThirdLogin_UserId__{0}__";
    static constexpr const char* thirdLoginNameTag = "__ThirdLogin_Name__{0}__";
    static constexpr const char* thirdLoginInfoTag = "__ThirdLogin_Info__{0}__";

    static std::string BaseUrl();
    static std::string ProductId();

    // Each yields the reply's state, after calling the callback when there is one.
    static engine::Task<int> RemoteLogin(ThirdLoginType thirdType, Text userId, Text accountId,
                                         LoginCallback callback = {});
    static engine::Task<int> RemoteBind(ThirdLoginType thirdType, Text userId, Text userName, Text accountId,
                                        Text deviceId);
    static engine::Task<int> RemoteUnbind(ThirdLoginType thirdType, Text userId, Text accountId);
    static engine::Task<int> RemoteCheckBind(ThirdLoginType thirdType, Text userId, Text accountId);
    static engine::Task<int> RemoteResetSession(Text accountId, SessionCallback callback = {});
    static engine::Task<int> RemoteCheckSession(Text accountId, Text session);

    static bool IsBinded(ThirdLoginType thirdType);
    static bool GetLastBindThirdType(ThirdLoginType& thirdType);
    static bool BindThirdAccount(ThirdLoginType thirdType, const std::string& userId, const std::string& name,
                                 const std::string& accountId, const ThirdUserInfo& info);
    static bool UnbindThirdAccount(ThirdLoginType thirdType);
    static bool UnbindAllAThirdAccount();
    static Text GetUserId(ThirdLoginType thirdType);
    static Text GetUserName(ThirdLoginType thirdType);
    static std::optional<ThirdUserInfo> GetUserInfo(ThirdLoginType thirdType);
};

}  // namespace Narvo::SDK
