#pragma once

#include "game/config/ConfigTable.h"
#include "game/config/LocalizedText.h"

// One wording of the news of a signing (cfg_contractMessage).
struct ContractMessageConfig : BaseConfig {
    int TriggerType = 0;  // a ContractMessageTriggerType
    int LeagType = 0;     // 2 for the top league, else 1
    int MinCount = 0;     // of the club's rank
    int MaxCount = 0;     // of the club's rank
    LocalizedText Lang;

    static constexpr auto Fields = std::tuple{
        Field{"id", &ContractMessageConfig::id},
        Field{"TriggerType", &ContractMessageConfig::TriggerType},
        Field{"LeagType", &ContractMessageConfig::LeagType},
        Field{"MinCount", &ContractMessageConfig::MinCount},
        Field{"MaxCount", &ContractMessageConfig::MaxCount},
        Field{"Lang", &ContractMessageConfig::Lang},
    };
};

class ContractMessageConfigTable : public IdentityConfigTable<ContractMessageConfig> {
public:
    // Any one of the rows that fit; empty when none does.
    engine::Ptr<const ContractMessageConfig> GetRandConfig(int triggerType, int count, int leagueType) const;
    engine::Ptr<const ContractMessageConfig> GetRandConfigByTriggerType(int triggerType) const;
};
