#pragma once

#include <string>

#include "engine/OrderedMap.h"
#include "game/config/ConfigTable.h"
#include "game/config/LocalizedText.h"

// A course that raises one ability over many days (cfg_skillTrain).
struct SkillTrainConfig : BaseConfig {
    LocalizedText name;
    std::string icon;
    LocalizedText desc;
    int expBase = 0;           // a day
    int abilitys = 0;          // one ability id
    int trainTime = 0;         // days
    std::string requirements;  // ability:level|ability:level
    int needAD = 0;
    std::string needDiamond;  // 0:price
    int hpSpend = 0;          // a week

    int GetTrainDays() const { return trainTime; }
    // The least level, by ability id.
    const engine::OrderedMap<int, int>& GetRequires() const;
    // 0 when it is free.
    int GetDiamond() const;

    static constexpr auto Fields = std::tuple{
        Field{"id", &SkillTrainConfig::id},
        Field{"name", &SkillTrainConfig::name},
        Field{"icon", &SkillTrainConfig::icon},
        Field{"desc", &SkillTrainConfig::desc},
        Field{"expBase", &SkillTrainConfig::expBase},
        Field{"abilitys", &SkillTrainConfig::abilitys},
        Field{"trainTime", &SkillTrainConfig::trainTime},
        Field{"requires", &SkillTrainConfig::requirements},
        Field{"needAD", &SkillTrainConfig::needAD},
        Field{"needDiamond", &SkillTrainConfig::needDiamond},
        Field{"hpSpend", &SkillTrainConfig::hpSpend},
    };

private:
    mutable engine::OrderedMap<int, int> _requireDic;
};

using SkillTrainConfigTable = IdentityConfigTable<SkillTrainConfig>;
