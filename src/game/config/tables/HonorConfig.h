/*
 * Describes a title or award, with its texts, its icons, the condition for it and what it brings,
 * and names the table that can list honors by type. The row is data only: testing the condition
 * and paying the diamonds are left to its users.
 */
#pragma once

#include <string>
#include <vector>

#include "game/config/ConfigTable.h"
#include "game/config/LocalizedText.h"

// A title or an award (cfg_honor).
struct HonorConfig : BaseConfig {
    LocalizedText Name;
    std::string title;
    LocalizedText Desc;
    std::string GainIcon;
    std::string TitleIcon;
    int Type = 0;  // an HonorType
    int Position = 0;
    // Says how to read the condition, so ConditionCount and Param mean little without it.
    int ConditionType = 0;  // an HonorConditionType
    int ConditionCount = 0;
    int Param = 0;  // the league, for a league's title or MVP
    int Diamond = 0;
    // The row stores this limit and the total one below but keeps no tally, so whoever grants the
    // diamonds has to count.
    int DiamondDailyMax = 0;
    int DiamondTotalMax = 0;
    LocalizedText CongratulationsMsg;
    float coachPrestige = 0;

    static constexpr auto Fields = std::tuple{
        Field{"id", &HonorConfig::id},
        Field{"Name", &HonorConfig::Name},
        Field{"title", &HonorConfig::title},
        Field{"Desc", &HonorConfig::Desc},
        Field{"GainIcon", &HonorConfig::GainIcon},
        Field{"TitleIcon", &HonorConfig::TitleIcon},
        Field{"Type", &HonorConfig::Type},
        Field{"Position", &HonorConfig::Position},
        Field{"ConditionType", &HonorConfig::ConditionType},
        Field{"ConditionCount", &HonorConfig::ConditionCount},
        Field{"Param", &HonorConfig::Param},
        Field{"Diamond", &HonorConfig::Diamond},
        Field{"DiamondDailyMax", &HonorConfig::DiamondDailyMax},
        Field{"DiamondTotalMax", &HonorConfig::DiamondTotalMax},
        Field{"CongratulationsMsg", &HonorConfig::CongratulationsMsg},
        Field{"coachPrestige", &HonorConfig::coachPrestige},
    };
};

class HonorConfigTable : public IdentityConfigTable<HonorConfig> {
public:
    // Builds a new vector at each call, since several honors can share a type.
    std::vector<engine::Ptr<const HonorConfig>> GetHonorListByType(int type) const;
};
