#pragma once

#include "game/config/ConfigTable.h"

// A step of the ladder of clubs (cfg_clubGrade).
struct ClubGrade : BaseConfig {
    int BattleAdd = 0;  // percent added to a side's strength

    static constexpr auto Fields = std::tuple{
        Field{"id", &ClubGrade::id},
        Field{"BattleAdd", &ClubGrade::BattleAdd},
    };
};

using ClubGradeTable = IdentityConfigTable<ClubGrade>;
