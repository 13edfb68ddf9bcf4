#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Handle.h"
#include "engine/OrderedMap.h"
#include "engine/Task.h"
#include "game/competition/calendar/CourseRound.h"
#include "game/competition/clubs/Club.h"
#include "game/competition/leagues/LeaguePhase.h"
#include "game/competition/leagues/SeasonBase.h"

class League;
class PlayerBattle;
struct SeasonSaveData;

// One year of one league: its rounds, its standings and, in the big league, its playoffs.
// The playoffs are in SeasonPlayoffs.cpp and the season's end in SeasonAwards.cpp.
class Season : public SeasonBase, public std::enable_shared_from_this<Season> {
public:
    // The shape of the big league.
    static constexpr int DivisionCount = 6;
    static constexpr int DivisionSize = 5;

    Season(League& league, int seasonRound);

    // In standings order; in the big league division by division.
    SharedClubs ClubList;
    engine::OrderedMap<int, std::shared_ptr<CourseRound>> Courses;
    // The clubs of each playoff phase in bracket order. The later two stay short when the user joined too late for the
    // series to be played.
    SharedClubs MLBTop8ClubList;
    SharedClubs MLBTop4ClubList;
    SharedClubs MLBTop2ClubList;
    bool OffSeason = false;
    bool UserWinDivisionChanmpion = false;

    void SeasonBegin() override;
    SeasonSaveData PackData() const;
    void LoadData(const SeasonSaveData& data);

    // Rounds
    engine::Task<> BattleByDate(std::int64_t day);
    engine::Task<> DoRound(std::shared_ptr<CourseRound> round);
    std::vector<std::shared_ptr<CourseRound>> GetRoundsByDate(std::int64_t day) const;
    engine::Ptr<BattleMiniData> GetUserBattleByDate(std::int64_t day, int phase) const;
    engine::Ptr<CourseRound> GetRound(int roundId) const;
    engine::Ptr<CourseRound> GetNextCourse() const { return GetRound(NowRoundId + 1); }
    // Whether the phase has no round left to play.
    bool CheckSeasonEnd(int phase) const;

    // Standings
    void UpdateRank();
    // Negative when a ranks before b: more wins, the better run difference, fewer matches, then the lower id.
    static int RankSort(const Club& a, const Club& b);
    static void SortByStandings(SharedClubs& clubs);

    // Playoffs
    void ChooseRankTop8Clubs();
    void InitMLBPlayoffData();
    void InitMLBTop8ClubBattleCourse() { InitPlayoffCourse(LeaguePhase::Top8); }
    void InitMLBTop4ClubBattleCourse() { InitPlayoffCourse(LeaguePhase::Top4); }
    void InitMLBTop2ClubBattleCourse() { InitPlayoffCourse(LeaguePhase::Final); }
    void AddClubToNextPhaseList(const std::shared_ptr<Club>& club);
    void AddClubToTop4List(const std::shared_ptr<Club>& club);
    void AddClubToTop2List(const std::shared_ptr<Club>& club);
    static int MLBTop2ClubSort(const Club& a, const Club& b);
    bool UserEnterPlayoffPhase() const;
    bool UserEnterMLBTop8() const { return UserReached(LeaguePhase::Top8); }
    bool UserEnterMLBTop4() const { return UserReached(LeaguePhase::Top4); }
    bool UserEnterMLBTop2() const { return UserReached(LeaguePhase::Final); }
    void SetClubGroupedForMLBPlayoffPhase() {}

    // The season's end
    void SeasonEnd() override;
    void SelectChampion();
    void SelectLeagueMvp();
    void SelectLeagueBestTeam();
    void SelectGoldenBootAward();
    void CheckUserStatisticsBest();
    bool CheckUserPlayerLeagueMvp() const;
    int GetNpcPlayerMvp() const;

private:
    bool HasPlayoffs() const;
    void GroupedClub();
    void InitBattleCourse();
    ClubDraw GetDraw() const;
    void PlayFixture(const CourseRound& round, BattleMiniData& fixture);
    void Rank();
    void LoadRounds(const SeasonSaveData& data, bool playoffs);

    const SharedClubs& GetPhaseClubs(int phase) const;
    bool UserReached(int phase) const;
    bool UserLeadsDivision() const;
    SharedClubs ClubsAtPlace(int firstDivision, int place) const;
    void InitPlayoffCourse(int phase);
    void RecordPlayoffGame(const PlayerBattle& battle) const;
    void AdvanceSeriesWinners();
    void SkipRestOfSeries(int clubId, int phase);
    void SkipEmptyRounds(int phase);
    engine::Ptr<Club> GetFinalWinner() const;

    engine::Ptr<Club> FindChampion() const;
    double GetUserContendingAverage() const;

    // The league outlives every season that is still being played.
    League* _league;
    engine::OrderedMap<int, std::shared_ptr<Club>> _clubGrouped;
};
