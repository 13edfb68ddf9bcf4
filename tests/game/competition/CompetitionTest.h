#pragma once

#include <string>
#include <vector>

#include "game/competition/calendar/RoundHelp.h"
#include "game/competition/calendar/TimeManager.h"
#include "game/competition/leagues/League.h"
#include "game/competition/leagues/LeagueManager.h"
#include "support/CareerTest.h"

// A new career, with short ways to its league and its calendar.
class CompetitionTest : public CareerTest {
protected:
    static League& UserLeague() { return *LeagueManager::Instance().GetUserInLeague(); }
    static Season& UserSeason() { return *UserLeague().NowSeason; }
    static Club& UserClub() { return *User::Instance().ClubManager->Club; }
    static Club& ClubOf(int id) { return *ClubManager::Instance().GetClub(id); }

    static CourseRound& Round(int number) {
        return *UserSeason().GetRound(RoundHelp::GetUniqRoundId(UserLeague().Lid, UserSeason().SeasonRound, number));
    }

    // The rounds that this jumps over stay unplayed, as they do for a user who joins a league late.
    static void JumpToEveOf(int round) { GameTime::SetTime(Round(round).Time - GameConst::DAY); }

    static std::vector<std::string> IdsOf(const HeadlessGame::Panels& panels) {
        std::vector<std::string> ids;
        for (const auto& panel : panels) ids.push_back(panel.ScreenId);
        return ids;
    }
};
