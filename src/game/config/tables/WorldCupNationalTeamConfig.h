/*
 * Describes a national team and finds one by its country. Each row carries its names, its draw
 * weights by season and its formations as packed text. GetWeight chooses among the weight columns,
 * while GetFormations parses the text once and then serves the kept list.
 */
#pragma once

#include <string>
#include <vector>

#include "game/config/ConfigTable.h"
#include "game/config/LocalizedText.h"

// A national team (WorldCup/cfg_worldCupNationalTeam).
struct WorldCupNationalTeamConfig : BaseConfig {
    std::string name_cn;
    std::string name_en;
    int continent = 0;
    int coach = 0;
    int country = 0;
    // Packed numbers; may be empty, in which case GetFormations returns an empty list.
    std::string formations;
    float prestige = 0;
    // Each season has its own column, so covering another one takes a member, an entry in Fields,
    // and a longer array and range in GetWeight.
    int weight22 = 0;
    int weight23 = 0;
    int weight24 = 0;
    int weight25 = 0;
    int weight26 = 0;
    int grade = 0;

    const std::string& Name() const { return ChineseOrEnglish(name_cn, name_en); }
    // The draw weight; 1 outside seasons 22 to 26.
    int GetWeight(int seasonRound) const;
    // The reference is to the row's own list and must not outlive the row.
    const std::vector<int>& GetFormations() const;

    static constexpr auto Fields = std::tuple{
        Field{"id", &WorldCupNationalTeamConfig::id},
        Field{"name_cn", &WorldCupNationalTeamConfig::name_cn},
        Field{"name_en", &WorldCupNationalTeamConfig::name_en},
        Field{"continent", &WorldCupNationalTeamConfig::continent},
        Field{"coach", &WorldCupNationalTeamConfig::coach},
        Field{"country", &WorldCupNationalTeamConfig::country},
        Field{"formations", &WorldCupNationalTeamConfig::formations},
        Field{"prestige", &WorldCupNationalTeamConfig::prestige},
        Field{"weight22", &WorldCupNationalTeamConfig::weight22},
        Field{"weight23", &WorldCupNationalTeamConfig::weight23},
        Field{"weight24", &WorldCupNationalTeamConfig::weight24},
        Field{"weight25", &WorldCupNationalTeamConfig::weight25},
        Field{"weight26", &WorldCupNationalTeamConfig::weight26},
        Field{"grade", &WorldCupNationalTeamConfig::grade},
    };

private:
    // Filled by the first GetFormations call that finds text to parse.
    mutable std::vector<int> _formationList;
};

class WorldCupNationalTeamConfigTable : public IdentityConfigTable<WorldCupNationalTeamConfig> {
public:
    // -1 when the country has none.
    int GetTeamIdByCountry(int country) const;
};
