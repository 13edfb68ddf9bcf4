#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Sheet.h"
#include "engine/Random.h"

// Invents the players and the coaches of the clubs. Nobody shares a name.
class People {
public:
    People(std::uint64_t seed, std::vector<SheetRow> clubs, int abilityCount);

    // cfg_player. A player's id is the club's times 100 plus 1 to 16; the first ten play positions 1 to 10.
    Sheet MakePlayers();
    // cfg_coach
    Sheet MakeCoaches();

private:
    double ClubLevel(const SheetRow& club) const;
    std::vector<int> DrawPositions();
    std::string DrawLevels(double average);
    std::string DrawName();

    engine::RandomSource _random;
    std::vector<SheetRow> _clubs;
    int _abilityCount;
    std::set<std::string> _namesTaken;
};
