#pragma once

#include <string>

#include "engine/Field.h"

namespace Narvo {

// The hosts and keys: "settings.json" of the assets, overridden member by member by "settings.json" in the data folder.
// Read them where they are used, since they can change at start-up, and never log a key.
struct Settings {
    // Base addresses without a closing slash, such as "https://api.example.org". An empty one means no such service.
    std::string ApiHost;      // server time and the region check
    std::string WebSiteHost;  // the privacy and compliance pages
    std::string AccountHost;
    std::string WalletHost;
    std::string CollectorHost;
    std::string TickHost;
    std::string LocationHost;
    std::string LogUploadHost;
    std::string ReviewHost;  // the content review of player names

    std::string SignKey;  // 16 characters
    std::string DesKey;   // 8 characters; the assets are enciphered with it, so the data folder can't override it
    std::string ReviewAppId;
    std::string ReviewAccessKey;
    std::string ReviewSecretKey;
    std::string AccountProductId;
    std::string SessionPlaceholder;
    std::string AccountPassword;  // of the user-name account service
    std::string LeaderboardId;
    std::string SupportEmail;
    // Of the developer panels. Without an access code, no test career can be made.
    std::string GmAccessCode;
    std::string TestAchievementId;
    std::string TestLeaderboardId;
    int OpeningDiamonds = 0;  // a new account's balance in the local wallet

    // Set by UseLocalServices; no file holds it.
    bool UsesLocalServices = false;

    // Loads them at the first use, which should come after the data folder has been opened. Main thread only.
    static Settings& Current();
    // A file that doesn't read is logged and counts for nothing.
    static Settings Load();

    // Whether any of the hosts that the local services stand in for is set.
    bool NamesAHost() const;
    // Points those hosts at one address.
    void UseLocalServices(const std::string& baseUrl, std::string signKey);

    std::string ServerTimeUrl() const { return ApiHost + "/simple_time.php"; }
    std::string UploadUrl() const { return LogUploadHost + "/api/upload.php"; }
    std::string AppEventUrl() const { return CollectorHost + "/api/appevent"; }

    static constexpr auto Fields = std::tuple{
        Field{"ApiHost", &Settings::ApiHost},
        Field{"WebSiteHost", &Settings::WebSiteHost},
        Field{"AccountHost", &Settings::AccountHost},
        Field{"WalletHost", &Settings::WalletHost},
        Field{"CollectorHost", &Settings::CollectorHost},
        Field{"TickHost", &Settings::TickHost},
        Field{"LocationHost", &Settings::LocationHost},
        Field{"LogUploadHost", &Settings::LogUploadHost},
        Field{"ReviewHost", &Settings::ReviewHost},
        Field{"SignKey", &Settings::SignKey},
        Field{"DesKey", &Settings::DesKey},
        Field{"ReviewAppId", &Settings::ReviewAppId},
        Field{"ReviewAccessKey", &Settings::ReviewAccessKey},
        Field{"ReviewSecretKey", &Settings::ReviewSecretKey},
        Field{"AccountProductId", &Settings::AccountProductId},
        Field{"SessionPlaceholder", &Settings::SessionPlaceholder},
        Field{"AccountPassword", &Settings::AccountPassword},
        Field{"LeaderboardId", &Settings::LeaderboardId},
        Field{"SupportEmail", &Settings::SupportEmail},
        Field{"GmAccessCode", &Settings::GmAccessCode},
        Field{"TestAchievementId", &Settings::TestAchievementId},
        Field{"TestLeaderboardId", &Settings::TestLeaderboardId},
        Field{"OpeningDiamonds", &Settings::OpeningDiamonds},
    };
};

}  // namespace Narvo
