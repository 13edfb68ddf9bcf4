/*
 * Describes a position on the field: its texts, its ratios and the abilities that matter there.
 * The ability ids arrive as packed text, and GetInitAbilitys turns them into numbers on demand.
 * PlayerConfig uses that list to pick out a player's levels and to score the player for a
 * position.
 */
#pragma once

#include <string>
#include <vector>

#include "game/config/ConfigTable.h"
#include "game/config/LocalizedText.h"

// A field position (cfg_position).
struct PositionConfig : BaseConfig {
    LocalizedText name;
    std::string abbreviation;
    std::string des;
    int type = 0;             // a PlayerPositionType
    int hpConsume = 0;        // stamina for a match
    std::string initAbility;  // ability ids in display order, as a|b
    std::string coachAbility;
    std::string coachFormation;
    int StealsStlsRatio = 0;
    int HurtRatio = 0;
    int YellowCardRatio = 0;
    int GoalRatio = 0;
    int AssistsRatio = 0;
    int UserGoalRatio = 0;
    int UserAssistsRatio = 0;
    int UserStealsStlsRatio = 0;
    int Num = 0;  // the user's shirt number

    // The reference points into the row, so it must not outlive it. Ids have to start at 1,
    // because PlayerConfig reads the level at index id - 1.
    const std::vector<int>& GetInitAbilitys() const;

    // The parsed list has no entry here, as it is derived from initAbility and not a column.
    static constexpr auto Fields = std::tuple{
        Field{"id", &PositionConfig::id},
        Field{"name", &PositionConfig::name},
        Field{"abbreviation", &PositionConfig::abbreviation},
        Field{"des", &PositionConfig::des},
        Field{"type", &PositionConfig::type},
        Field{"hpConsume", &PositionConfig::hpConsume},
        Field{"initAbility", &PositionConfig::initAbility},
        Field{"coachAbility", &PositionConfig::coachAbility},
        Field{"coachFormation", &PositionConfig::coachFormation},
        Field{"StealsStlsRatio", &PositionConfig::StealsStlsRatio},
        Field{"HurtRatio", &PositionConfig::HurtRatio},
        Field{"YellowCardRatio", &PositionConfig::YellowCardRatio},
        Field{"GoalRatio", &PositionConfig::GoalRatio},
        Field{"AssistsRatio", &PositionConfig::AssistsRatio},
        Field{"UserGoalRatio", &PositionConfig::UserGoalRatio},
        Field{"UserAssistsRatio", &PositionConfig::UserAssistsRatio},
        Field{"UserStealsStlsRatio", &PositionConfig::UserStealsStlsRatio},
        Field{"Num", &PositionConfig::Num},
    };

private:
    // Empty until the first GetInitAbilitys call; mutable because that method is const.
    mutable std::vector<int> _initAbilityList;
};

using PositionConfigTable = IdentityConfigTable<PositionConfig>;
