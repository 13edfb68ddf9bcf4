#pragma once

#include "game/config/ConfigTable.h"
#include "game/config/LocalizedText.h"

// One wording of a message after a match (cfg_battleMessage).
struct BattleMessageConfig : BaseConfig {
    int TriggerType = 0;  // a BattleMessageTriggerType
    int BattleResultType = 0;
    int MinCount = 0;
    int MaxCount = 0;
    LocalizedText Lang;

    static constexpr auto Fields = std::tuple{
        Field{"id", &BattleMessageConfig::id},
        Field{"TriggerType", &BattleMessageConfig::TriggerType},
        Field{"BattleResultType", &BattleMessageConfig::BattleResultType},
        Field{"MinCount", &BattleMessageConfig::MinCount},
        Field{"MaxCount", &BattleMessageConfig::MaxCount},
        Field{"Lang", &BattleMessageConfig::Lang},
    };
};

class BattleMessageConfigTable : public IdentityConfigTable<BattleMessageConfig> {
public:
    // Any one of the rows that fit; empty when none does.
    engine::Ptr<const BattleMessageConfig> GetRandConfig(int triggerType, int battleResultType, int count) const;
    engine::Ptr<const BattleMessageConfig> GetRandConfigByTriggerType(int triggerType) const;
};
