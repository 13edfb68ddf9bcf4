#pragma once

#include <string>
#include <vector>

#include "game/config/ConfigTable.h"
#include "game/config/LocalizedText.h"

// A drill, and the levels of it that the club grants.
struct RoutineTrainLevelConfig {
    int id;
    int level;

    RoutineTrainLevelConfig(int id, int level) : id(id), level(level) {}
};

// The drills that a type of club sets for a position (cfg_clubRoutineTrain).
struct ClubRoutineTrainConfig : BaseConfig {
    LocalizedText des;
    int clubType = 0;
    int positionId = 0;
    std::string routineTrainIds;  // id:level|id:level

    const std::vector<RoutineTrainLevelConfig>& GetRoutineTrainIdList() const;

    static constexpr auto Fields = std::tuple{
        Field{"id", &ClubRoutineTrainConfig::id},
        Field{"des", &ClubRoutineTrainConfig::des},
        Field{"clubType", &ClubRoutineTrainConfig::clubType},
        Field{"positionId", &ClubRoutineTrainConfig::positionId},
        Field{"routineTrainIds", &ClubRoutineTrainConfig::routineTrainIds},
    };

private:
    mutable std::vector<RoutineTrainLevelConfig> _routineTrainList;
};

class ClubRoutineTrainConfigTable : public IdentityConfigTable<ClubRoutineTrainConfig> {
public:
    engine::Ptr<const ClubRoutineTrainConfig> GetConfigByTypeAndPosition(int type, int position) const;
};
