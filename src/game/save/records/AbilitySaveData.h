#pragma once

#include <tuple>

#include "engine/Field.h"
#include "game/save/Nillable.h"

// The player's abilities.
struct AbilitySaveData {
    SaveMap<int, int> Abilitys;  // ability id -> total experience

    static constexpr auto Fields = std::tuple{
        Field{"Abilitys", &AbilitySaveData::Abilitys},
    };
};
