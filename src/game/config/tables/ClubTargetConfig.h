#pragma once

#include <string>

#include "game/config/ConfigTable.h"
#include "game/config/LocalizedText.h"

// A club's goal for a season, and when it applies (cfg_clubTarget).
struct ClubTargetConfig : BaseConfig {
    int ClubGrade = 0;
    int LeagueLevel = 0;
    int IsUpgrade = 0;  // a ClubTargetIsUpgrade
    int LastRankMin = 0;
    int LastRankMax = 0;
    LocalizedText TargetContent;
    int TargetId = 0;
    int TargetType = 0;     // a ClubTargetTargetType
    int TargetMinRank = 0;  // the fixed rank
    int Param = 0;          // added to last season's rank
    LocalizedText Dialogue1;
    LocalizedText Dialogue2;

    int GetTargetRank(int lastSeasonRank) const;
    // A relative target has its "{rank}" filled.
    std::string GetTargetContent(int lastSeasonRank) const;

    static constexpr auto Fields = std::tuple{
        Field{"id", &ClubTargetConfig::id},
        Field{"ClubGrade", &ClubTargetConfig::ClubGrade},
        Field{"LeagueLevel", &ClubTargetConfig::LeagueLevel},
        Field{"IsUpgrade", &ClubTargetConfig::IsUpgrade},
        Field{"LastRankMin", &ClubTargetConfig::LastRankMin},
        Field{"LastRankMax", &ClubTargetConfig::LastRankMax},
        Field{"TargetContent", &ClubTargetConfig::TargetContent},
        Field{"TargetId", &ClubTargetConfig::TargetId},
        Field{"TargetType", &ClubTargetConfig::TargetType},
        Field{"TargetMinRank", &ClubTargetConfig::TargetMinRank},
        Field{"Param", &ClubTargetConfig::Param},
        Field{"Dialogue1", &ClubTargetConfig::Dialogue1},
        Field{"Dialogue2", &ClubTargetConfig::Dialogue2},
    };
};

using ClubTargetConfigTable = IdentityConfigTable<ClubTargetConfig>;
