#pragma once

#include <memory>
#include <utility>

#include "framework/core/Singleton.h"
#include "services/game-layer/achievements/AchievementService.h"

namespace Narvo::SDK {

// Where the game reports achievements and scores, whichever platform stands behind it.
class AchievementServiceManager : public NarvoSingleton<AchievementServiceManager> {
public:
    void SetAchievementService(std::shared_ptr<AchievementService> service) { _service = std::move(service); }

    // Progress is a percentage.
    void ReportAchievementProgress(const std::string& achievementId, double progress,
                                   AchievementService::Callback callback) {
        _service->ReportAchievementProgress(achievementId, progress, std::move(callback));
    }

    void ReportLeaderboardScore(const std::string& leaderboardId, std::int64_t score,
                                AchievementService::Callback callback) {
        _service->ReportLeaderboardScore(leaderboardId, score, std::move(callback));
    }

    void ShowAchievementsUI() { _service->ShowAchievementsUI(); }
    void ShowLeaderboardUI() { _service->ShowLeaderboardUI(); }

private:
    std::shared_ptr<AchievementService> _service = std::make_shared<AchievementServiceDefault>();
};

}  // namespace Narvo::SDK
