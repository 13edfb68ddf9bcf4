/*
 * Ties a band of total ability levels, from MinLevel to MaxLevel, to one club grade, and names its
 * table type. The grade has its own column, so it need not equal the row's id.
 */
#pragma once

#include "game/config/ConfigTable.h"

// The club grade that suits a total ability level (cfg_matchClubGrade).
struct MatchClubGradeConfig : BaseConfig {
    int MinLevel = 0;
    int MaxLevel = 0;
    int Grade = 0;

    static constexpr auto Fields = std::tuple{
        Field{"id", &MatchClubGradeConfig::id},
        Field{"MinLevel", &MatchClubGradeConfig::MinLevel},
        Field{"MaxLevel", &MatchClubGradeConfig::MaxLevel},
        Field{"Grade", &MatchClubGradeConfig::Grade},
    };
};

using MatchClubGradeConfigTable = IdentityConfigTable<MatchClubGradeConfig>;
