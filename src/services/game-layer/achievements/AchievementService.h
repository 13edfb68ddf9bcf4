#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Narvo::SDK {

// A games platform that shows achievements and leaderboards.
class AchievementService {
public:
    using Callback = std::function<void(bool succeeded)>;

    virtual ~AchievementService() = default;

    virtual void ReportAchievementProgress(const std::string& achievementId, double progress, Callback callback) = 0;
    virtual void ReportLeaderboardScore(const std::string& leaderboardId, std::int64_t score, Callback callback) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;
};

// Stands where there is no platform: it logs each request and answers success before it returns.
class AchievementServiceDefault : public AchievementService {
public:
    void ReportAchievementProgress(const std::string& achievementId, double progress, Callback callback) override;
    void ReportLeaderboardScore(const std::string& leaderboardId, std::int64_t score, Callback callback) override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI() override;
};

}  // namespace Narvo::SDK
