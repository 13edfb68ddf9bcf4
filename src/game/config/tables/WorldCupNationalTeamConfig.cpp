/*
 * Answers three questions about national teams: how much a team weighs in a season's draw, which
 * formations it has, and which team belongs to a country. Only the formations are cached.
 */
#include "game/config/tables/WorldCupNationalTeamConfig.h"

#include <array>

#include "engine/Log.h"
#include "game/config/PackedCell.h"

int WorldCupNationalTeamConfig::GetWeight(int seasonRound) const {
    // The order must follow the seasons, as the index is the season less 22: season 24 reads index
    // 2, weight24.
    const std::array weights{weight22, weight23, weight24, weight25, weight26};
    return seasonRound >= 22 && seasonRound <= 26 ? weights[seasonRound - 22] : 1;
}

const std::vector<int>& WorldCupNationalTeamConfig::GetFormations() const {
    // A team with no formations skips both the log line and the parsing.
    if (_formationList.empty() && !formations.empty()) {
        engine::Log::Info("Formations: " + formations);
        _formationList = PackedCell::Numbers(formations);
    }
    return _formationList;
}

int WorldCupNationalTeamConfigTable::GetTeamIdByCountry(int country) const {
    const auto found = FirstWhere([&](const Row& row) { return row.country == country; });
    return found ? found->id : -1;
}
