#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/OrderedMap.h"
#include "engine/ScreenProperties.h"

// What a retiring player hands on to the next generation.
struct PlayerRebornData {
    int countryId = 0;
    // The portrait's id, as decimal text.
    std::string portrait;
    int position = 0;
    std::string name;
    // The name of the first generation.
    std::string sourceName;
    double money = 0;
    // The level of each ability id at retirement.
    engine::OrderedMap<int, int> abilities;
    // How often the retiring career had been reborn.
    int reborn = 0;
};

// Opens player creation: for a rebirth, or without data for a fresh player.
struct CreateProperties : engine::ScreenProperties {
    std::optional<PlayerRebornData> data;

    explicit CreateProperties(std::optional<PlayerRebornData> data = std::nullopt) : data(std::move(data)) {}
};
