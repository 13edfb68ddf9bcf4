#pragma once

#include <cstdint>
#include <string>

// Asks the content-review service whether a player name may be used. Its host and keys are settings.
class VeyloContentVerify {
public:
    enum class Result { Error, Invalid, Valid };

    static constexpr int APPID_SRC = 0;
    static constexpr int SCENE_TYPE = 1204;
    static constexpr int CC_TYPE = 1;

    static std::string URL();
    static std::string APP_ID();
    static std::string ACCESS_KEY();
    static std::string SECRET_KEY();

    // Blocks for up to two seconds, and never throws.
    static Result VerifyUsername(const std::string& username);

    static std::string GetPostData(const std::string& content);
    static std::string GetAuthHeader(const std::string& data, int expireTime);
    static std::string Sign(const std::string& ak, const std::string& sk, const std::string& data, int expirTime);
    static std::string HMacSha256(const std::string& key, const std::string& data);
    static std::int64_t GetTimeStamp();
};
