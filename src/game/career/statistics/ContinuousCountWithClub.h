#pragma once

#include <tuple>

#include "engine/Field.h"

// A streak that starts again when the player changes club.
struct ContinuousCountWithClub {
    int clubId = 0;
    int count = 0;

    void Extend(int currentClubId) {
        count = clubId == currentClubId ? count + 1 : 1;
        clubId = currentClubId;
    }

    static constexpr auto Fields = std::tuple{
        Field{"clubId", &ContinuousCountWithClub::clubId},
        Field{"count", &ContinuousCountWithClub::count},
    };
};
