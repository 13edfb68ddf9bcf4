#pragma once

#include <cstdint>
#include <tuple>

#include "engine/Field.h"
#include "game/config/GameConst.h"

// One club's offer to the player.
struct Contract {
    int Id = 0;
    // When the offer was made, and when it lapses.
    std::int64_t BeginTime = 0;
    std::int64_t EndTime = 0;
    int Salary = 0;
    int ClubId = 0;
    int State = ContractState::INIT;
    int Type = 0;
    // The text of the offer's message.
    int langID = 0;

    static constexpr auto Fields = std::tuple{
        Field{"Id", &Contract::Id},           Field{"BeginTime", &Contract::BeginTime},
        Field{"EndTime", &Contract::EndTime}, Field{"Salary", &Contract::Salary},
        Field{"ClubId", &Contract::ClubId},   Field{"State", &Contract::State},
        Field{"Type", &Contract::Type},       Field{"langID", &Contract::langID},
    };
};
