#pragma once

#include <string>
#include <tuple>

#include "engine/Field.h"

// An ability at a level, as snapshots, lists and the other clubs' players keep it.
struct AbilityMin {
    int Id = 0;
    int Level = 0;

    std::string GetName() const;
    // The title of the ability's best player.
    std::string GetKingName() const;
    int GetAtk() const;
    int GetDef() const;

    bool operator==(const AbilityMin&) const = default;

    static constexpr auto Fields = std::tuple{Field{"Id", &AbilityMin::Id}, Field{"Level", &AbilityMin::Level}};
};
