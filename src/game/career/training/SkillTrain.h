#pragma once

#include <cstdint>
#include <tuple>

#include "engine/Field.h"
#include "game/config/GameConst.h"

// A course that runs for a number of days and then gives one ability a lump of experience.
struct SkillTrain {
    int Id = 0;
    std::int64_t BeginTime = 0;
    std::int64_t EndTime = 0;
    int State = UserSkillState::UNTRAINED;
    // The course's one speed-up has been bought.
    bool Speedup = false;

    static constexpr auto Fields = std::tuple{
        Field{"Id", &SkillTrain::Id},           Field{"BeginTime", &SkillTrain::BeginTime},
        Field{"EndTime", &SkillTrain::EndTime}, Field{"State", &SkillTrain::State},
        Field{"Speedup", &SkillTrain::Speedup},
    };
};
