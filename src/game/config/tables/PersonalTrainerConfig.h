/*
 * Holds the trainers that can be hired and lets callers narrow them to one type. The table matches
 * on the row's type column, so a trainer is found by category as well as by id.
 */
#pragma once

#include <string>
#include <vector>

#include "game/config/ConfigTable.h"
#include "game/config/LocalizedText.h"

// A trainer for hire (cfg_personalTrainer).
struct PersonalTrainerConfig : BaseConfig {
    LocalizedText name;
    std::string icon;
    std::string iconBack;
    LocalizedText desc;
    int type = 0;   // a PTType
    int ratio = 0;  // the bonus, in percent
    int weekCost = 0;

    // A new column needs both a member above and an entry here, which ties the column's name to
    // that member.
    static constexpr auto Fields = std::tuple{
        Field{"id", &PersonalTrainerConfig::id},       Field{"name", &PersonalTrainerConfig::name},
        Field{"icon", &PersonalTrainerConfig::icon},   Field{"iconBack", &PersonalTrainerConfig::iconBack},
        Field{"desc", &PersonalTrainerConfig::desc},   Field{"type", &PersonalTrainerConfig::type},
        Field{"ratio", &PersonalTrainerConfig::ratio}, Field{"weekCost", &PersonalTrainerConfig::weekCost},
    };
};

class PersonalTrainerConfigTable : public IdentityConfigTable<PersonalTrainerConfig> {
public:
    std::vector<engine::Ptr<const PersonalTrainerConfig>> GetTrainerListByType(int pttype) const;
};
