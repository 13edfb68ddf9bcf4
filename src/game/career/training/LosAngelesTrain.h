#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Field.h"
#include "game/save/Nillable.h"

// An ability that the camp could train, with the experience that its next levels need.
struct AbilityLosAngelesStruct {
    int Id = 0;
    int TotalExp = 0;
};

// The early-morning camp that is offered to a player who keeps being left out: the offer, and the favour that follows
// it.
struct LosAngelesTrain {
    // The offered abilities.
    SaveList<int> List;
    std::int64_t BeginTime = 0;
    std::int64_t EndTime = 0;
    std::int64_t BuffBeginTime = 0;
    std::int64_t BuffEndTime = 0;
    // The offer has been accepted or declined.
    bool IsHandle = false;
    int GetExp = 0;

    // Opens an offer of the first three candidates. A running favour goes on.
    void SetTrainInfo(const std::vector<AbilityLosAngelesStruct>& sortedCandidates);
    void BeginTrain();
    void CancelTrain();
    bool IsEnd() const;
    bool IsBuffEffect() const;
    int GetRandAbility() const;
    std::string GetAbilitysName() const;

    static constexpr auto Fields = std::tuple{
        Field{"List", &LosAngelesTrain::List},
        Field{"BeginTime", &LosAngelesTrain::BeginTime},
        Field{"EndTime", &LosAngelesTrain::EndTime},
        Field{"BuffBeginTime", &LosAngelesTrain::BuffBeginTime},
        Field{"BuffEndTime", &LosAngelesTrain::BuffEndTime},
        Field{"IsHandle", &LosAngelesTrain::IsHandle},
        Field{"GetExp", &LosAngelesTrain::GetExp},
    };
};
