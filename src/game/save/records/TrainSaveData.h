/*
 * Groups what a career keeps about training, with a smaller record for each routine training
 * nested in a map. Both types list their members in a `Fields` table, which pairs a name with a
 * pointer to each member. A member left out of its table is not reached by code that walks the
 * table.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>

#include "engine/Field.h"
#include "game/career/training/LosAngelesTrain.h"
#include "game/career/training/SkillTrain.h"
#include "game/save/Nillable.h"

// The levels of one routine training.
struct RoutineTrainSaveData {
    int Id = 0;
    int UserAddLevel = 0;
    int ClubAddLevel = 0;

    static constexpr auto Fields = std::tuple{
        Field{"Id", &RoutineTrainSaveData::Id},
        Field{"UserAddLevel", &RoutineTrainSaveData::UserAddLevel},
        Field{"ClubAddLevel", &RoutineTrainSaveData::ClubAddLevel},
    };
};

// The player's training.
struct TrainSaveData {
    int RoutineTrainPoint = 0;
    // Each entry carries an `Id` of its own besides the map key, so code that adds one sets both.
    SaveMap<int, RoutineTrainSaveData> Routines;
    SaveMap<int, SkillTrain> Skills;  // without the untrained ones
    int SkillPT = 0;                  // the hired skill trainer, 0 for none
    std::int64_t SkillPTSettleTime = 0;
    int PowerPT = 0;  // the hired power trainer, 0 for none
    std::int64_t PowerPTSettleTime = 0;
    bool RedPointNotice = false;
    // A new record starts with a default-built value here, not an empty optional, yet the type
    // still allows it to be empty. The leading `::` is needed because the member has the same name
    // as its type.
    std::optional<::LosAngelesTrain> LosAngelesTrain = ::LosAngelesTrain{};
    int PassDays = 0;

    static constexpr auto Fields = std::tuple{
        Field{"RoutineTrainPoint", &TrainSaveData::RoutineTrainPoint},
        Field{"Routines", &TrainSaveData::Routines},
        Field{"Skills", &TrainSaveData::Skills},
        Field{"SkillPT", &TrainSaveData::SkillPT},
        Field{"SkillPTSettleTime", &TrainSaveData::SkillPTSettleTime},
        Field{"PowerPT", &TrainSaveData::PowerPT},
        Field{"PowerPTSettleTime", &TrainSaveData::PowerPTSettleTime},
        Field{"RedPointNotice", &TrainSaveData::RedPointNotice},
        Field{"LosAngelesTrain", &TrainSaveData::LosAngelesTrain},
        Field{"PassDays", &TrainSaveData::PassDays},
    };
};
