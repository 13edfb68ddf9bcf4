/*
 * Describes a line-up and names its table type. The text in `Formation` is the source for the
 * counts by position, which are parsed on demand and kept in the row. The totals for each area of
 * the pitch are columns of their own and are not derived from that text here.
 */
#pragma once

#include <string>

#include "engine/OrderedMap.h"
#include "game/config/ConfigTable.h"
#include "game/config/LocalizedText.h"

// A line-up (cfg_formation).
struct FormationConfig : BaseConfig {
    LocalizedText name;
    int backField = 0;
    int midField = 0;
    int forwardField = 0;
    int goalKeeper = 0;
    int weight = 0;
    std::string Formation;  // position:count|position:count
    int CoachFormationId = 0;

    // Players by position id, without the positions that have none.
    const engine::OrderedMap<int, int>& GetFormation() const;
    // Gives 0 for a position the line-up does not use.
    int GetPositionCount(int positionId) const;

    static constexpr auto Fields = std::tuple{
        Field{"id", &FormationConfig::id},
        Field{"name", &FormationConfig::name},
        Field{"backField", &FormationConfig::backField},
        Field{"midField", &FormationConfig::midField},
        Field{"forwardField", &FormationConfig::forwardField},
        Field{"goalKeeper", &FormationConfig::goalKeeper},
        Field{"weight", &FormationConfig::weight},
        Field{"Formation", &FormationConfig::Formation},
        Field{"CoachFormationId", &FormationConfig::CoachFormationId},
    };

private:
    // Mutable because the const getter fills it. It has no entry in `Fields`, since it is derived
    // from `Formation` and not read from a column.
    mutable engine::OrderedMap<int, int> _formationDic;
};

using FormationConfigTable = IdentityConfigTable<FormationConfig>;
