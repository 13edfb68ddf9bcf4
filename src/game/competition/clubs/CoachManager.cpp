/*
 * Turns coach table rows into shared objects keyed by id, which lookups return as handles, or null
 * for an unknown id.
 */
#include "game/competition/clubs/CoachManager.h"

#include <utility>

#include "game/competition/clubs/Coach.h"
#include "game/config/ConfigManger.h"
#include "game/config/tables/CoachConfig.h"

void CoachManager::LoadConfig() {
    _dic.clear();
    for (const CoachConfig& row : AllConfigs<CoachConfig>()) AddUserCoach(std::make_shared<Coach>(row.id));
}

void CoachManager::AddUserCoach(std::shared_ptr<CoachBase> coach) {
    // The id is read before the move below empties the pointer; a duplicate id keeps the first
    // coach.
    const int coachId = coach->Id;
    _dic.try_emplace(coachId, std::move(coach));
}

engine::Ptr<CoachBase> CoachManager::GetCoach(int coachId) const {
    const auto found = _dic.find(coachId);
    return found == _dic.end() ? nullptr : found->second.get();
}
