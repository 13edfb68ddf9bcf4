/*
 * Builds a league season's fixtures, plays them one day at a time, keeps the standings, and turns
 * the season into save data and back. SeasonBegin puts the clubs in numbered places, and
 * InitBattleCourse makes the configured rounds from that draw. BattleByDate plays the rounds of a
 * day, and PlayFixture hands each result to the league, both clubs and the fixture. A save holds
 * the draw and the rounds that have left INIT. LoadData rebuilds the others from the
 * configuration, and there the order of the steps matters.
 */
#include "game/competition/leagues/Season.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/Log.h"
#include "game/career/GameTime.h"
#include "game/career/User.h"
#include "game/career/history/UserBattleManager.h"
#include "game/competition/calendar/RoundHelp.h"
#include "game/competition/clubs/ClubManager.h"
#include "game/competition/leagues/League.h"
#include "game/competition/leagues/LeagueManager.h"
#include "game/competition/match/PlayerBattle.h"
#include "game/config/GameConst.h"
#include "game/config/XShake.h"
#include "game/config/tables/RoundConfig.h"
#include "game/save/records/LeagueSaveData.h"

namespace {

// DoRound yields before each fifth match it plays: fifteen matches give pauses before the 5th,
// 10th and 15th. Skipped fixtures are not counted.
constexpr int FixturesPerFrame = 5;

// Ranks count from 1 within the list given, so a division passed alone gets its own 1 to 5. The
// exchange moves the old rank to LastRank, so ranking twice with no match in between makes both
// equal.
void RankClubs(SharedClubs& clubs) {
    Season::SortByStandings(clubs);
    int rank = 0;
    for (const auto& club : clubs) club->LastRank = std::exchange(club->Rank, ++rank);
}

std::vector<int> IdsOf(const SharedClubs& clubs) {
    std::vector<int> ids;
    for (const auto& club : clubs) ids.push_back(club->Id);
    return ids;
}

// Ids that name no club are left out.
SharedClubs ClubsOf(const std::vector<int>& ids) {
    SharedClubs clubs;
    for (const int id : ids) {
        // The order of the ids is kept, because a club's place in a playoff list is its place in
        // the bracket.
        if (const auto club = ClubManager::Instance().GetClub(id)) clubs.push_back(club->shared_from_this());
    }
    return clubs;
}

}  // namespace

Season::Season(League& league, int seasonRound) : SeasonBase(league.Lid, seasonRound), _league(&league) {}

bool Season::HasPlayoffs() const {
    return Lid == GameConst::LEAGUE_MLB;
}

// The draw has to be made before the rounds, which take their clubs from it.
void Season::SeasonBegin() {
    SeasonBase::SeasonBegin();
    OffSeason = false;
    UserWinDivisionChanmpion = false;
    MLBTop8ClubList.clear();
    MLBTop4ClubList.clear();
    MLBTop2ClubList.clear();
    Champion = nullptr;
    GroupedClub();
    InitBattleCourse();
}

// The big league's fixture rules are written for its divisions, so its clubs keep their order.
void Season::GroupedClub() {
    ClubList = _league->GetClubList();
    if (!HasPlayoffs()) {
        const int last = static_cast<int>(ClubList.size()) - 1;
        // GetPoint is given the last valid index. An empty list makes that -1, but then the loop
        // body does not run.
        for (auto& club : ClubList) std::swap(club, ClubList[XShake::GetPoint(last)]);
    }
    _clubGrouped.clear();
    int index = 0;
    // Places in the draw count from 1, not 0.
    for (const auto& club : ClubList) _clubGrouped.Add(++index, club);
}

ClubDraw Season::GetDraw() const {
    ClubDraw draw;
    for (const auto& [index, club] : _clubGrouped) draw.Add(index, club->Id);
    return draw;
}

// The rounds start afresh here, without results, so a load must put the saved ones back
// afterwards. Playoff rounds are created here too and get their real clubs from InitPlayoffCourse.
void Season::InitBattleCourse() {
    const ClubDraw draw = GetDraw();
    Courses.clear();
    for (const auto& config : RoundHelp::GetRoundConfigs(Lid, SeasonRound)) {
        Courses.Add(config->id, std::make_shared<CourseRound>(config))->MakeBattleCourse(draw);
    }
}

engine::Task<> Season::BattleByDate(std::int64_t day) {
    // The coroutine may be suspended between matches, and this reference keeps the season alive
    // until it resumes. The season must therefore be owned by a shared_ptr.
    const auto keepAlive = shared_from_this();
    const auto rounds = GetRoundsByDate(day);
    for (const auto& round : rounds) {
        // Set before the round is played, since SkipEmptyRounds looks only at rounds with a higher
        // id.
        NowRoundId = round->RoundID;
        co_await DoRound(round);
    }
    // Series are followed only in the user's league, because their wins are counted in his match
    // history. Waiting for the end of the day lets all of its results count.
    if (HasPlayoffs() && _league->UserIn()) AdvanceSeriesWinners();
}

// The round is taken by value so that the coroutine holds its own reference while it is suspended.
engine::Task<> Season::DoRound(std::shared_ptr<CourseRound> round) {
    // A user who joins during the playoff dates meets rounds whose clubs have not been chosen.
    const bool hasClubs = round->leaguePhaseType <= _league->LeaguePhaseType;
    int played = 0;
    for (const auto& [id, fixture] : round->BattleDic) {
        // For example, a Top4 round (2) met while the league is still at Top8 (1) has all its
        // fixtures skipped, yet the round is closed below.
        if (!hasClubs) fixture->State = BattleState::BATTLE_SKIP;
        if (fixture->State == BattleState::BATTLE_SKIP) continue;
        if (++played % FixturesPerFrame == 0) co_await engine::Yield();
        PlayFixture(*round, *fixture);
    }
    // Leaving INIT keeps the round from being played again and makes PackData save it.
    round->State = CourseRoundState::BATTLE_END;
}

void Season::PlayFixture(const CourseRound& round, BattleMiniData& fixture) {
    const auto home = ClubManager::Instance().GetClub(fixture.HomeId);
    const auto away = ClubManager::Instance().GetClub(fixture.AwayId);
    // Without both clubs there is no match: the fixture keeps its state and DoRound goes on with
    // the next one.
    if (!home || !away) {
        engine::Log::Error("DoRound battle round error roundid = {} home = {} away = {}", round.RoundID, fixture.HomeId,
                           fixture.AwayId);
        return;
    }

    const auto battle = std::make_shared<PlayerLeagueBattle>(fixture.BattleID, home->shared_from_this(),
                                                             away->shared_from_this(), Lid, Id, round.RoundID);
    battle->RoundName = round.RoundName;
    battle->BeginBattle();

    const int homeGoals = battle->HomeGoalTotal();
    const int awayGoals = battle->AwayGoalTotal();
    _league->EndBattle(*battle);
    // Each club gets its own score first: a 5-3 home win is passed as 5, 3 to the home club and 3,
    // 5 to the away club.
    home->EndBattle(battle->Type, homeGoals, awayGoals, battle->HomeClub->ResultType);
    away->EndBattle(battle->Type, awayGoals, homeGoals, battle->AwayClub->ResultType);
    fixture.BattleEnd(homeGoals, awayGoals, battle->InShootoutTime);

    if (fixture.CheckUserIn()) User::Instance().BattleManager->EndBattle(battle);
    if (fixture.CheckSameUserLeague()) LeagueManager::Instance().UserCurRoundHadBattle = true;
    // Matches without the user count as well, since the other series of the bracket are decided
    // from the same history. In the regular phase the call does nothing.
    if (_league->UserIn()) RecordPlayoffGame(*battle);
}

std::vector<std::shared_ptr<CourseRound>> Season::GetRoundsByDate(std::int64_t day) const {
    std::vector<std::shared_ptr<CourseRound>> rounds;
    for (const auto& [id, round] : Courses) {
        // The day is half open: a round at exactly day + DAY belongs to the next one. Rounds
        // already played or skipped are left out.
        if (round->State == CourseRoundState::INIT && day <= round->Time && round->Time < day + GameConst::DAY) {
            rounds.push_back(round);
        }
    }
    return rounds;
}

engine::Ptr<BattleMiniData> Season::GetUserBattleByDate(std::int64_t day, int phase) const {
    for (const auto& round : GetRoundsByDate(day)) {
        if (round->leaguePhaseType != phase) continue;
        for (const auto& [id, fixture] : round->BattleDic) {
            if (fixture->State == BattleState::INIT && fixture->CheckUserIn() && fixture->CheckClub()) return fixture;
        }
    }
    return nullptr;
}

engine::Ptr<CourseRound> Season::GetRound(int roundId) const {
    const auto* round = Courses.Find(roundId);
    return round ? round->get() : nullptr;
}

// An unplayed round whose time has passed does not hold the phase open. A season without any
// rounds does not count as ended.
bool Season::CheckSeasonEnd(int phase) const {
    const auto isToCome = [phase](const auto& entry) {
        const CourseRound& round = *entry.second;
        return round.leaguePhaseType == phase && round.State == CourseRoundState::INIT &&
               round.Time >= GameTime::NowTime;
    };
    return !Courses.empty() && std::none_of(Courses.begin(), Courses.end(), isToCome);
}

void Season::UpdateRank() {
    // The playoffs leave the standings as the regular season ended.
    if (!HasPlayoffs() || _league->LeaguePhaseType == LeaguePhase::Regular) Rank();
}

void Season::Rank() {
    if (!HasPlayoffs()) {
        RankClubs(ClubList);
        return;
    }
    SharedClubs ranked;
    for (int division = 0; division < DivisionCount; ++division) {
        // Divisions are runs of five consecutive ids: division 2 starts at MLB_START_CLUB_ID + 10
        // and ends at + 14. The new ClubList is six blocks of five, and the playoff code finds
        // clubs by that position. A club outside these ids would drop out of the list.
        const int firstId = GameConst::MLB_START_CLUB_ID + division * DivisionSize;
        SharedClubs clubs;
        for (const auto& club : ClubList) {
            if (firstId <= club->Id && club->Id < firstId + DivisionSize) clubs.push_back(club);
        }
        RankClubs(clubs);
        ranked.insert(ranked.end(), clubs.begin(), clubs.end());
    }
    ClubList = std::move(ranked);
}

int Season::RankSort(const Club& a, const Club& b) {
    const auto keyOf = [](const Club& club) {
        // Tuples compare from left to right, and negation puts high values first: 90 points with
        // +40 give (-90, -40), ahead of (-90, -25). The id comes last, so two different clubs
        // cannot tie.
        return std::tuple(-club.GetScore(), -club.GetGoalDifference(), club.GetTotalBattleCount(), club.Id);
    };
    return keyOf(a) < keyOf(b) ? -1 : 1;
}

void Season::SortByStandings(SharedClubs& clubs) {
    std::stable_sort(clubs.begin(), clubs.end(), [](const auto& a, const auto& b) { return RankSort(*a, *b) < 0; });
}

SeasonSaveData Season::PackData() const {
    SeasonSaveData data{.Id = Id,
                        .SeasonRound = SeasonRound,
                        .NowRoundId = NowRoundId,
                        .BeginTime = BeginTime,
                        .EndTime = EndTime,
                        .State = State,
                        .StatisticsHelper = StatisticsHelper,
                        .ClubGrouped = GetDraw(),
                        .CourseRound = {},
                        .MLBTop8ClubIds = IdsOf(MLBTop8ClubList),
                        .MLBTop4ClubIds = IdsOf(MLBTop4ClubList),
                        .MLBTop2ClubIds = IdsOf(MLBTop2ClubList),
                        .OffSeason = OffSeason};
    for (const auto& [id, round] : Courses) {
        // Rounds still at INIT are rebuilt from the configuration on loading and need no record.
        if (round->State != CourseRoundState::INIT) data.CourseRound.Add(id, round->PackData());
    }
    return data;
}

// The league's clubs and LeaguePhaseType must be in place before this call, as both are read here.
void Season::LoadData(const SeasonSaveData& data) {
    Id = data.Id;
    SeasonRound = data.SeasonRound;
    NowRoundId = data.NowRoundId;
    BeginTime = data.BeginTime;
    EndTime = data.EndTime;
    State = data.State;
    OffSeason = data.OffSeason;
    StatisticsHelper = data.StatisticsHelper;

    ClubList = _league->GetClubList();
    // The eight must be restored first, because AddClubToTop4List orders its clubs by their place
    // among them.
    MLBTop8ClubList = ClubsOf(data.MLBTop8ClubIds);
    for (const auto& club : ClubsOf(data.MLBTop4ClubIds)) AddClubToTop4List(club);
    for (const auto& club : ClubsOf(data.MLBTop2ClubIds)) AddClubToTop2List(club);
    // Using the saved places instead of a new shuffle gives the rebuilt rounds the same fixtures.
    for (const auto& [index, clubId] : data.ClubGrouped) {
        if (const auto club = _league->GetClub(clubId)) _clubGrouped[index] = club->shared_from_this();
    }

    // This replaces all rounds, so the playoff clubs are filled in after it and the saved results
    // after those. Phases the league has not reached are left alone.
    InitBattleCourse();
    InitMLBTop8ClubBattleCourse();
    InitMLBTop4ClubBattleCourse();
    InitMLBTop2ClubBattleCourse();

    // Ranks and the division title are not saved. They follow from the regular rounds alone.
    LoadRounds(data, false);
    // UpdateRank would do nothing here once the big league is in its playoffs.
    Rank();
    UserWinDivisionChanmpion = _league->LeaguePhaseType > LeaguePhase::Regular && UserLeadsDivision();
    LoadRounds(data, true);
}

void Season::LoadRounds(const SeasonSaveData& data, bool playoffs) {
    for (const auto& [id, saved] : data.CourseRound) {
        const auto round = GetRound(id);
        // A saved round that is no longer in the configuration is passed over. The comparison
        // picks regular rounds when playoffs is false and the others when it is true.
        if (round && (round->leaguePhaseType != LeaguePhase::Regular) == playoffs) round->LoadData(saved);
    }
}
