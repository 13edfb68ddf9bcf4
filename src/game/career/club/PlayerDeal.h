#pragma once

#include <cstdint>
#include <tuple>

#include "engine/Field.h"

// A transfer between two clubs. The save format knows it; a player's career makes none.
struct PlayerDeal {
    int Id = 0;
    int SellerClubId = 0;
    int BuyerClubId = 0;
    int PlayerId = 0;
    int Type = 0;
    int State = 0;
    std::int64_t ShelvesTime = 0;
    std::int64_t DealTime = 0;
    std::int64_t Price = 0;

    std::int64_t GetEarliestComeTime() const;
    // The earliest arrival, or the opening of the next transfer window when that misses this one.
    std::int64_t ExpectComeTime() const;

    static constexpr auto Fields = std::tuple{
        Field{"Id", &PlayerDeal::Id},
        Field{"SellerClubId", &PlayerDeal::SellerClubId},
        Field{"BuyerClubId", &PlayerDeal::BuyerClubId},
        Field{"PlayerId", &PlayerDeal::PlayerId},
        Field{"Type", &PlayerDeal::Type},
        Field{"State", &PlayerDeal::State},
        Field{"ShelvesTime", &PlayerDeal::ShelvesTime},
        Field{"DealTime", &PlayerDeal::DealTime},
        Field{"Price", &PlayerDeal::Price},
    };
};
