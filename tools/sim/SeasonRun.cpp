/*
 * Plays a career through its advances with the choices of SensiblePlayer, and sums up a season
 * when it ends. PlaySeason repeats GetReady and AdvanceOrThrow until an advance takes the league's
 * season from playing to ended, and then builds the report from that season and the user's club.
 * PlayAdvance does a single such round. Retirement ends the loop without a report.
 */
#include "sim/SeasonRun.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Json.h"
#include "engine/Numbers.h"
#include "game/career/GameTime.h"
#include "game/career/User.h"
#include "game/career/player/UserAbilityManager.h"
#include "game/career/player/UserModel.h"
#include "game/competition/calendar/TimeManager.h"
#include "game/competition/leagues/League.h"
#include "game/competition/leagues/LeagueManager.h"
#include "sim/HeadlessGame.h"
#include "sim/SensiblePlayer.h"

namespace {

// Only finished matches count. The runs of both sides are added up, so the mean divides by twice
// the matches: 24 runs in 3 matches give 24 / 6 = 4.0. Without a finished match the report keeps
// its initial value.
void CountMatches(const Season& season, SeasonReport& report) {
    int runs = 0;
    for (const auto& [roundId, round] : season.Courses) {
        for (const auto& [id, fixture] : round->BattleDic) {
            if (fixture->State != BattleState::BATTLE_END) continue;
            ++report.Matches;
            runs += fixture->HomeGoal + fixture->AwayGoal;
        }
    }
    if (report.Matches > 0) report.RunsPerSide = runs / (2.0 * report.Matches);
}

void MeasureWinShares(const Season& season, SeasonReport& report) {
    for (const auto& club : season.ClubList) {
        // The divisor is at least 1, so a club that has not played yet gets a share of 0 and no
        // division by zero. A club with 30 wins in 40 matches gets 0.75.
        const double share = static_cast<double>(club->WinCount) / std::max(club->GetTotalBattleCount(), 1);
        // Both extremes start from the values the report is created with, so those defaults decide
        // whether the first club replaces them.
        report.LowestWinShare = std::min(report.LowestWinShare, share);
        report.HighestWinShare = std::max(report.HighestWinShare, share);
    }
}

void DescribeUser(const BattleStatisticsHelper& book, SeasonReport& report) {
    const auto& user = User::Instance();
    report.Age = user.GetAge();
    report.AbilityLevels = user.AbilityManager->GetTotalAbilityLevel();
    report.Salary = user.Model->Salary;
    report.Played = book.GetPlayerCount(StatisticsType::PlayingCount, user.GetID());
    report.AtBats = book.GetPlayerCount(StatisticsType::AB, user.GetID());
    report.Hits = book.GetPlayerCount(StatisticsType::H, user.GetID());
    report.HomeRuns = book.GetPlayerCount(StatisticsType::HR, user.GetID());
    // The book holds the sum of the user's scores; dividing by the matches played gives the mean,
    // and a user who never played keeps the initial rating.
    if (report.Played > 0) report.Rating = book.UserPlayerTotalScore / report.Played;
}

SeasonReport Report(const Season& season, const Club& club) {
    SeasonReport report;
    report.Season = season.SeasonRound;
    report.League = season.Lid;
    // Without a champion the field stays empty, and ToJson writes null, so that the key is there
    // in every line.
    if (season.Champion) report.Champion = season.Champion->Name;
    report.Club = club.Name;
    report.ClubRank = club.LastSeasonRank;
    report.Playoffs = club.LastMLBTop8;
    CountMatches(season, report);
    MeasureWinShares(season, report);
    DescribeUser(*season.StatisticsHelper, report);
    return report;
}

// A free agent's tap on "next" brings offers in place of an advance.
void GetReady(HeadlessGame& game) {
    // Runs before each advance. A user with a club is done after this call; one without takes an
    // extra advance and is then prepared again, so that what it brought can be acted on.
    SensiblePlayer::Prepare();
    if (User::Instance().GetClubId() != 0) return;
    game.Advance();
    SensiblePlayer::Prepare();
}

HeadlessGame::Panels AdvanceOrThrow(HeadlessGame& game) {
    // A copy, to be compared after the advance. Only an unmoved clock together with no panels
    // counts as being stuck: either one alone can belong to an advance that worked.
    const auto before = GameTime::NowTime;
    // The first advance of a career plays its first day without moving the clock.
    auto panels = game.Advance(SensiblePlayer::Answer);
    if (panels.empty() && GameTime::NowTime == before) {
        throw std::runtime_error("The career can't go on from " + GameTime::GetNowTimeDate());
    }
    return panels;
}

}  // namespace

std::string SeasonReport::ToJson() const {
    return engine::Json{{"season", Season},
                        {"league", League},
                        {"matches", Matches},
                        {"runs_per_side", engine::RoundHalfEven(RunsPerSide, 2)},
                        {"lowest_win_share", engine::RoundHalfEven(LowestWinShare, 3)},
                        {"highest_win_share", engine::RoundHalfEven(HighestWinShare, 3)},
                        {"champion", Champion ? engine::Json(*Champion) : engine::Json()},
                        {"club", Club},
                        {"rank", ClubRank},
                        {"playoffs", Playoffs},
                        {"age", Age},
                        {"ability_levels", AbilityLevels},
                        {"salary", Salary},
                        {"played", Played},
                        {"rating", engine::RoundHalfEven(Rating, 2)},
                        {"at_bats", AtBats},
                        {"hits", Hits},
                        {"home_runs", HomeRuns}}
        .dump();
}

// Plays one step for callers that want its panels and no season report.
HeadlessGame::Panels PlayAdvance(HeadlessGame& game) {
    GetReady(game);
    return AdvanceOrThrow(game);
}

std::optional<SeasonReport> PlaySeason(HeadlessGame& game) {
    // Checked before each round, so a career that reaches retirement first gives no report, even
    // with a season under way.
    while (!TimeManager::Instance().IsTimeToRetire()) {
        GetReady(game);
        // Taken first, as the contract may run out on the season's last day.
        const auto league = LeagueManager::Instance().GetUserInLeague();
        const auto club = league->GetClub(User::Instance().GetClubId());
        // Remembered so that a season is reported once, by the advance that ends it. Advances made
        // while the state is already END go on without a report.
        const bool underWay = league->NowSeason->State == SeasonState::PLAYING;
        AdvanceOrThrow(game);
        // The season is read through the league again after the advance, while league and club are
        // those taken before it.
        if (underWay && league->NowSeason->State == SeasonState::END) return Report(*league->NowSeason, *club);
    }
    return std::nullopt;
}
