#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/Field.h"
#include "game/career/player/AbilityMin.h"
#include "game/career/statistics/GameData.h"
#include "game/save/Nillable.h"

// The player's levels when the year began, which the season's review compares with.
struct NewYearLogData {
    SaveList<AbilityMin> AbilityList;
    std::int64_t CTime = 0;

    void Clear();

    static constexpr auto Fields = std::tuple{
        Field{"AbilityList", &NewYearLogData::AbilityList},
        Field{"CTime", &NewYearLogData::CTime},
    };
};

// The yearly log of old saves, which held the year's counters too.
struct YearLogData : GameData {
    SaveList<AbilityMin> AbilityList;
    std::int64_t CTime = 0;

    void Clear();
    // Adds only the counters that the old log knew.
    void Add(const GameData& data);

    static constexpr auto Fields = std::tuple_cat(
        GameData::Fields,
        std::tuple{Field{"AbilityList", &YearLogData::AbilityList}, Field{"CTime", &YearLogData::CTime}});
};
