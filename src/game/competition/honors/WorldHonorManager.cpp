/*
 * Builds checkers from the award table, one list per career type, and runs those whose dates fall
 * within a given span of time. Loading appends, so Logout must empty the lists before a second
 * load, or the same award would be handled twice.
 */
#include "game/competition/honors/WorldHonorManager.h"

#include <utility>

#include "game/career/GameTime.h"
#include "game/config/ConfigManger.h"
#include "game/config/GameConst.h"
#include "game/config/tables/WorldHonorConfig.h"

namespace {

constexpr int PlayerCareer = 1;
constexpr int CoachCareer = 2;

}  // namespace

void WorldHonorManager::LoadConfig() {
    AddUpcoming(_list, PlayerCareer);
}

void WorldHonorManager::LoadConfig_coach() {
    AddUpcoming(_coachCheckerList, CoachCareer);
}

void WorldHonorManager::Logout() {
    _list.clear();
    _coachCheckerList.clear();
}

std::unique_ptr<IHonorChecker> WorldHonorManager::CreateChecker(engine::Ptr<const WorldHonorConfig> config) {
    switch (config->HonorId) {
        case HonorId::WORLD_PLAYER: return std::make_unique<WorldPlayerChecker>(config);
        case HonorId::EUROPE_MVP: return std::make_unique<EuropeMVPChecker>(config);
        case HonorId::EUROPE_GOLDEN_BOOT_AWARD: return std::make_unique<EuropeGoldenChecker>(config);
        default: return nullptr;
    }
}

void WorldHonorManager::AddUpcoming(Checkers& checkers, int careerType) {
    for (const WorldHonorConfig& row : AllConfigs<WorldHonorConfig>()) {
        // An award whose notice has passed but whose reward is still ahead is kept; one due at
        // this very moment is not.
        if (row.Type != careerType || row.RewardTime <= GameTime::NowTime) continue;
        if (auto checker = CreateChecker(&row)) checkers.push_back(std::move(checker));
    }
}

void WorldHonorManager::Check(const Checkers& checkers, std::int64_t before, std::int64_t now) {
    for (const auto& checker : checkers) {
        // The notice goes first, so a span that covers both dates announces the nominees before
        // the winner.
        if (checker->IsTimeToNotice(before, now)) checker->DoNotice();
        if (checker->IsTimeToReward(before, now)) checker->DoReward();
    }
}
