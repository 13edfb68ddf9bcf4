#pragma once

#include <cstdint>
#include <tuple>

#include "engine/Field.h"
#include "game/career/history/UserBattleHistory.h"
#include "game/save/Nillable.h"

// The player's match history and play counters.
struct BattleSaveData {
    SaveList<UserBattleHistory> HistoryList;  // newest first
    std::int64_t SeasonCdEndTime = 0;         // real time, not the career clock
    int TodaySeasonEndCount = 0;              // the round at whose end the cool-down began
    std::int64_t UpdateTime = 0;
    int PlayTimes = 0;
    int TotalPlayTimes = 0;
    bool FirstMvpFlag = false;
    SaveList<UserBattleHistory> MLB8To4HistoryList;  // the playoff lists are in the order played
    SaveList<UserBattleHistory> MLB4To2HistoryList;
    SaveList<UserBattleHistory> MLB2To1HistoryList;

    static constexpr auto Fields = std::tuple{
        Field{"HistoryList", &BattleSaveData::HistoryList},
        Field{"SeasonCdEndTime", &BattleSaveData::SeasonCdEndTime},
        Field{"TodaySeasonEndCount", &BattleSaveData::TodaySeasonEndCount},
        Field{"UpdateTime", &BattleSaveData::UpdateTime},
        Field{"PlayTimes", &BattleSaveData::PlayTimes},
        Field{"TotalPlayTimes", &BattleSaveData::TotalPlayTimes},
        Field{"FirstMvpFlag", &BattleSaveData::FirstMvpFlag},
        Field{"MLB8To4HistoryList", &BattleSaveData::MLB8To4HistoryList},
        Field{"MLB4To2HistoryList", &BattleSaveData::MLB4To2HistoryList},
        Field{"MLB2To1HistoryList", &BattleSaveData::MLB2To1HistoryList},
    };
};
