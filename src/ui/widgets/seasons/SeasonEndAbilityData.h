#pragma once

#include <string>

// How one ability has grown over a season.
struct SeasonEndAbilityData {
    int Id = 0;
    int OldLevel = 0;
    int NewLevel = 0;
    int AddExp = 0;
    // Its share of all the experience gained.
    float FillAmount = 0;

    // Empty for an unknown ability.
    std::string GetName() const;
    // The experience between the two levels; 0 when either is unknown.
    int GetAddExp() const;
};
