/*
 * Holds the saved state of the clubs as plain data, with one record per club nested in a list.
 * Each struct describes itself through Fields, which pairs a name with a member pointer for
 * generic code to walk.
 */
#pragma once

#include <tuple>

#include "engine/Field.h"
#include "game/save/Nillable.h"

// What a club carries from one season to the next.
struct ClubSaveData {
    int Id = 0;
    int LastSeasonRank = 0;
    int LastSeasonLid = 0;
    bool TargetAchieve = false;
    bool LastMLBTop8 = false;
    bool LastMLBAreaChampion = false;
    bool LastMLBUnitChampion = false;
    bool LastMLBFinalChampion = false;

    // The order here is the stored order, so TargetAchieve is value 3 counted from zero. Moving an
    // entry would make existing files load into the wrong members.
    static constexpr auto Fields = std::tuple{
        Field{"Id", &ClubSaveData::Id},
        Field{"LastSeasonRank", &ClubSaveData::LastSeasonRank},
        Field{"LastSeasonLid", &ClubSaveData::LastSeasonLid},
        Field{"TargetAchieve", &ClubSaveData::TargetAchieve},
        Field{"LastMLBTop8", &ClubSaveData::LastMLBTop8},
        Field{"LastMLBAreaChampion", &ClubSaveData::LastMLBAreaChampion},
        Field{"LastMLBUnitChampion", &ClubSaveData::LastMLBUnitChampion},
        Field{"LastMLBFinalChampion", &ClubSaveData::LastMLBFinalChampion},
    };
};

// All clubs, in the order of their registry.
struct ClubManagerSaveData {
    SaveList<ClubSaveData> ClubList;

    static constexpr auto Fields = std::tuple{
        Field{"ClubList", &ClubManagerSaveData::ClubList},
    };
};
