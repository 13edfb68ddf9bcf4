#pragma once

#include "engine/ScreenProperties.h"

// The league whose standings LeagueRankUI shows.
struct ClubLeagueRankProperties : engine::ScreenProperties {
    explicit ClubLeagueRankProperties(int leagueId) : LeagueId(leagueId) {}

    int LeagueId;
};

// The league whose leaders LeagueRankDataUI shows.
struct ClubLeagueRankDataProperties : engine::ScreenProperties {
    explicit ClubLeagueRankDataProperties(int leagueId) : LeagueId(leagueId) {}

    int LeagueId;
};
