#include "services/game-layer/achievements/AchievementService.h"

#include "engine/Log.h"

namespace Narvo::SDK {

namespace Log = engine::Log;

void AchievementServiceDefault::ReportAchievementProgress(const std::string& achievementId, double progress,
                                                          Callback callback) {
    Log::Info("ReportAchievementProgress: {}, {}", achievementId, progress);
    if (callback) {
        callback(true);
    }
}

void AchievementServiceDefault::ReportLeaderboardScore(const std::string& leaderboardId, std::int64_t score,
                                                       Callback callback) {
    Log::Info("ReportScore: {}, {}", leaderboardId, score);
    if (callback) {
        callback(true);
    }
}

void AchievementServiceDefault::ShowAchievementsUI() {
    Log::Info("ShowAchievementsUI");
}

void AchievementServiceDefault::ShowLeaderboardUI() {
    Log::Info("ShowLeaderboardUI");
}

}  // namespace Narvo::SDK
