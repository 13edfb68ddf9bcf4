/*
 * Answers a head coach's name and levels from his table row, looked up once at construction;
 * without a row the name is empty and levels are 0.
 */
#include "game/competition/clubs/Coach.h"

#include "game/config/ConfigManger.h"
#include "game/config/tables/CoachConfig.h"

Coach::Coach(int id) : _config(FindConfig<CoachConfig>(id)) {
    Id = id;
}

std::string Coach::GetName() const {
    return _config ? _config->Name() : std::string();
}

int Coach::GetAbilityLevel(int abilityId) const {
    return _config ? _config->GetAbilityLevel(abilityId) : 0;
}

int Coach::GetFormationLevel(int /*formationId*/) const {
    return _config ? _config->FormationLevel : 0;
}
