#pragma once

#include <optional>
#include <string>

#include "sim/HeadlessGame.h"

// A finished season of the user's league.
struct SeasonReport {
    int Season = 0;
    int League = 0;
    // All fixtures that were played, the playoffs included.
    int Matches = 0;
    double RunsPerSide = 0;
    // Of the games played, by the league's weakest and strongest club.
    double LowestWinShare = 1;
    double HighestWinShare = 0;
    // The club's name; absent when the final was not played.
    std::optional<std::string> Champion;

    std::string Club;
    int ClubRank = 0;
    bool Playoffs = false;
    int Age = 0;
    int AbilityLevels = 0;
    int Salary = 0;
    int Played = 0;
    double Rating = 0;
    int AtBats = 0;
    int Hits = 0;
    int HomeRuns = 0;

    std::string ToJson() const;
};

// Lets the sensible player make his choices and advances once. Throws when the career can't go on.
HeadlessGame::Panels PlayAdvance(HeadlessGame& game);
// Plays until the next season has ended; gives nothing when retirement comes first.
std::optional<SeasonReport> PlaySeason(HeadlessGame& game);
