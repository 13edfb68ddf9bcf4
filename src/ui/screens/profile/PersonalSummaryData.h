#pragma once

#include <string>
#include <string_view>
#include <vector>

struct GameData;

// One line of the career summary: a year's totals, or a year with one club.
struct PersonalSummaryData {
    int yearId = 0;
    int clubId = 0;
    int playingCount = 0;
    int substituteCount = 0;
    int mvpCount = 0;
    int goalCount = 0;
    int assistCount = 0;
    int stealCount = 0;
    int zeroKeeperCount = 0;
    int blockCount = 0;
    int AB = 0;
    int H = 0;
    int HR = 0;
    int K = 0;

    // Adds the record's counters to the line.
    void SetData(const GameData& record);
};

// Whether the player's club is in the top league, whose playoffs are counted apart. False without a club.
bool PlaysInTopLeague();

// The lines of the view "Total", "Normal", "MLB" or "World", oldest first. Any other view has none.
std::vector<PersonalSummaryData> SummarizeCareer(std::string_view view);
