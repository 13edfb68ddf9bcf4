#pragma once

#include <cstdint>
#include <tuple>

#include "engine/Field.h"
#include "game/save/Nillable.h"

// The state of the random events.
struct GameEventSaveData {
    int EventIndex = 0;
    int BattleEndTriggerRatio = 0;  // percent
    std::int64_t ClubEventTriggerTime = 0;
    SaveMap<int, int> ClubLeagueDic;  // pending changes: club id -> league id

    static constexpr auto Fields = std::tuple{
        Field{"EventIndex", &GameEventSaveData::EventIndex},
        Field{"BattleEndTriggerRatio", &GameEventSaveData::BattleEndTriggerRatio},
        Field{"ClubEventTriggerTime", &GameEventSaveData::ClubEventTriggerTime},
        Field{"ClubLeagueDic", &GameEventSaveData::ClubLeagueDic},
    };
};
