/*
 * Runs the big league's playoffs: it picks eight clubs, puts them into the fixtures, moves series
 * winners on and skips games that are no longer needed. The league's LeaguePhaseType, only read
 * here, tells which bracket is current. A club's place in a phase's list is its bracket place, and
 * in the first phase places 0 and 1, 2 and 3 and so on form a series. RecordPlayoffGame must have
 * run for the day's matches before AdvanceSeriesWinners asks the user's history who has won.
 */
#include <algorithm>

#include "game/career/GameTime.h"
#include "game/career/User.h"
#include "game/career/history/UserBattleManager.h"
#include "game/competition/leagues/League.h"
#include "game/competition/leagues/Season.h"
#include "game/config/GameConst.h"

namespace {

// Six divisions make two halves, divisions 0 to 2 and 3 to 5.
constexpr int DivisionsPerHalf = Season::DivisionCount / 2;

// -1 when the list lacks the club.
int PlaceOf(const SharedClubs& clubs, int clubId) {
    const auto found = std::find_if(clubs.begin(), clubs.end(), [&](const auto& club) { return club->Id == clubId; });
    return found == clubs.end() ? -1 : static_cast<int>(found - clubs.begin());
}

// 0 when the bracket has no club in that place, counted from 1.
int ClubIdAt(const SharedClubs& bracket, int index) {
    return index >= 1 && index <= std::ssize(bracket) ? bracket[index - 1]->Id : 0;
}

bool HasWonSeries(int phase, int clubId) {
    return User::Instance().BattleManager->ClubRiseToNextPhase(phase, clubId);
}

}  // namespace

const SharedClubs& Season::GetPhaseClubs(int phase) const {
    // Static, so that the reference returned for the regular phase stays valid. The empty list
    // makes UserReached false and stops AdvanceSeriesWinners early.
    static const SharedClubs none;
    switch (phase) {
        case LeaguePhase::Top8: return MLBTop8ClubList;
        case LeaguePhase::Top4: return MLBTop4ClubList;
        case LeaguePhase::Final: return MLBTop2ClubList;
        default: return none;
    }
}

bool Season::UserReached(int phase) const {
    // The lists keep clubs that were knocked out, so this stays true after a lost series.
    return PlaceOf(GetPhaseClubs(phase), User::Instance().GetClubId()) >= 0;
}

bool Season::UserEnterPlayoffPhase() const {
    return UserReached(_league->LeaguePhaseType);
}

bool Season::UserLeadsDivision() const {
    const int place = PlaceOf(ClubList, User::Instance().GetClubId());
    // Leaders stand at 0, 5, 10, 15, 20 and 25, which holds only after Rank has put ClubList in
    // division order.
    return place >= 0 && place % DivisionSize == 0;
}

// The clubs that finished in one place (from 0) of their divisions in one half of the league, best first.
SharedClubs Season::ClubsAtPlace(int firstDivision, int place) const {
    SharedClubs clubs;
    for (int division = firstDivision; division < firstDivision + DivisionsPerHalf; ++division) {
        // Division 3 and place 1 give index 16. A list too short for the index makes at() throw.
        clubs.push_back(ClubList.at(division * DivisionSize + place));
    }
    SortByStandings(clubs);
    return clubs;
}

// The standings must be final and ranked by division before this call, as the places are read
// straight from ClubList.
void Season::ChooseRankTop8Clubs() {
    MLBTop8ClubList.clear();
    UserWinDivisionChanmpion = UserLeadsDivision();
    for (const int firstDivision : {0, DivisionsPerHalf}) {
        const SharedClubs leaders = ClubsAtPlace(firstDivision, 0);
        // The wild card is the best of the half's three runners-up.
        const auto wildCard = ClubsAtPlace(firstDivision, 1).front();
        // The best leader meets the wild card, unless they come from the same division.
        const bool rivals = User::GetMLBAreaById(leaders[0]->Id) == User::GetMLBAreaById(wildCard->Id);
        // Neighbours meet, so the usual series are first leader against wild card and second
        // against third. With rivals, the first leader meets the third and the second meets the
        // wild card. The halves fill places 0 to 3 and 4 to 7.
        const SharedClubs field = rivals ? SharedClubs{leaders[0], leaders[2], leaders[1], wildCard}
                                         : SharedClubs{leaders[0], wildCard, leaders[1], leaders[2]};
        MLBTop8ClubList.insert(MLBTop8ClubList.end(), field.begin(), field.end());
    }
}

void Season::InitMLBPlayoffData() {
    if (_league->LeaguePhaseType > LeaguePhase::Regular) InitPlayoffCourse(_league->LeaguePhaseType);
}

// On loading, the saved results then restore the games that were played.
void Season::InitPlayoffCourse(int phase) {
    if (_league->LeaguePhaseType < phase) return;
    const SharedClubs& bracket = GetPhaseClubs(phase);
    const bool phaseOver = _league->LeaguePhaseType > phase;

    for (const auto& [roundId, round] : Courses) {
        if (round->leaguePhaseType != phase) continue;
        for (const auto& [id, fixture] : round->BattleDic) {
            // HomeIndex and AwayIndex count bracket places from 1, and the ids found here replace
            // those from the season's draw.
            fixture->HomeId = ClubIdAt(bracket, fixture->HomeIndex);
            fixture->AwayId = ClubIdAt(bracket, fixture->AwayIndex);
            // Games of a finished phase, of an incomplete pairing or of a decided series must not
            // be played. The history already knows the series wins when a career is loaded in the
            // middle of a phase.
            if (phaseOver || !fixture->CheckClub() || HasWonSeries(phase, fixture->HomeId) ||
                HasWonSeries(phase, fixture->AwayId)) {
                fixture->State = BattleState::BATTLE_SKIP;
            }
        }
    }
}

// In the final neither branch applies: its winner enters no list and is found by GetFinalWinner.
void Season::AddClubToNextPhaseList(const std::shared_ptr<Club>& club) {
    if (_league->LeaguePhaseType == LeaguePhase::Top8) AddClubToTop4List(club);
    if (_league->LeaguePhaseType == LeaguePhase::Top4) AddClubToTop2List(club);
}

void Season::AddClubToTop4List(const std::shared_ptr<Club>& club) {
    // Earlier winners are offered again after each later day of the phase, so a club already
    // listed is ignored.
    if (PlaceOf(MLBTop4ClubList, club->Id) >= 0) return;
    MLBTop4ClubList.push_back(club);
    // Places 4 and 5 of the eight both give series 2. Sorting by series puts the winners in
    // bracket order, whichever series ends first.
    const auto seriesOf = [this](const auto& winner) { return PlaceOf(MLBTop8ClubList, winner->Id) / 2; };
    std::stable_sort(MLBTop4ClubList.begin(), MLBTop4ClubList.end(),
                     [&](const auto& a, const auto& b) { return seriesOf(a) < seriesOf(b); });
}

void Season::AddClubToTop2List(const std::shared_ptr<Club>& club) {
    if (PlaceOf(MLBTop2ClubList, club->Id) >= 0) return;
    MLBTop2ClubList.push_back(club);
    std::stable_sort(MLBTop2ClubList.begin(), MLBTop2ClubList.end(),
                     [](const auto& a, const auto& b) { return MLBTop2ClubSort(*a, *b) < 0; });
}

// The finalists are ordered by id alone, so the order in which they won their series does not
// matter.
int Season::MLBTop2ClubSort(const Club& a, const Club& b) {
    if (a.Id == b.Id) return 0;
    return a.Id < b.Id ? -1 : 1;
}

// Series wins are counted in the user's match history, which the career saves.
void Season::RecordPlayoffGame(const PlayerBattle& battle) const {
    const auto history = User::Instance().BattleManager;
    switch (_league->LeaguePhaseType) {
        case LeaguePhase::Top8: history->EndMLB8To4Battle(battle); break;
        case LeaguePhase::Top4: history->EndMLB4To2Battle(battle); break;
        case LeaguePhase::Final: history->EndMLB2To1Battle(battle); break;
        default: break;
    }
}

void Season::AdvanceSeriesWinners() {
    const int phase = _league->LeaguePhaseType;
    const SharedClubs& bracket = GetPhaseClubs(phase);
    if (bracket.empty()) return;

    // Winners go into the next phase's list, not the one being walked, so the loop is not
    // disturbed. Repeating this for an earlier winner changes nothing.
    for (const auto& club : bracket) {
        if (!HasWonSeries(phase, club->Id)) continue;
        AddClubToNextPhaseList(club);
        SkipRestOfSeries(club->Id, phase);
    }
    SkipEmptyRounds(phase);
}

void Season::SkipRestOfSeries(int clubId, int phase) {
    for (const auto& [roundId, round] : Courses) {
        if (round->leaguePhaseType != phase) continue;
        for (const auto& [id, fixture] : round->BattleDic) {
            // Only games still to come are skipped, and those already played keep their results.
            // The opponent's remaining games in the series are the same fixtures, so they go too.
            if (fixture->State == BattleState::INIT && fixture->Involves(clubId))
                fixture->State = BattleState::BATTLE_SKIP;
        }
    }
}

// Once every series is decided, the clock jumps over the days that the phase no longer needs.
void Season::SkipEmptyRounds(int phase) {
    const auto isToBePlayed = [](const auto& entry) { return entry.second->State == BattleState::INIT; };
    for (const auto& [roundId, round] : Courses) {
        // Each round is tested against the clock as it stands then, after any earlier round in
        // this loop has moved it.
        const bool ahead =
            round->State == CourseRoundState::INIT && round->RoundID > NowRoundId && round->Time > GameTime::NowTime;
        if (!ahead || round->leaguePhaseType != phase) continue;
        // One game still to be played, from any series, keeps the whole round in the calendar.
        if (std::any_of(round->BattleDic.begin(), round->BattleDic.end(), isToBePlayed)) continue;
        // NewDay is called once for each emptied round, so three such rounds mean three calls.
        GameTime::NewDay();
        // GetRoundsByDate and CheckSeasonEnd look for INIT, so the round no longer gets played or
        // holds the phase open.
        round->State = CourseRoundState::BATTLE_SKIP;
    }
}

engine::Ptr<Club> Season::GetFinalWinner() const {
    for (const auto& club : MLBTop2ClubList) {
        if (HasWonSeries(LeaguePhase::Final, club->Id)) return club;
    }
    // Null until a finalist has won the series, and SelectChampion then names nobody.
    return nullptr;
}
