/*
 * Holds three calendar values that start at zero, and pairs each with a name so that generic code
 * can walk them.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/Field.h"

// The career's calendar.
struct TimeSaveData {
    std::int64_t NowTime = 0;
    std::int64_t WeekSettleTime = 0;
    int ChangeDays = 0;

    static constexpr auto Fields = std::tuple{
        Field{"NowTime", &TimeSaveData::NowTime},
        Field{"WeekSettleTime", &TimeSaveData::WeekSettleTime},
        Field{"ChangeDays", &TimeSaveData::ChangeDays},
    };
};
