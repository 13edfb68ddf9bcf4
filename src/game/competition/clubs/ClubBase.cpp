/*
 * Keeps a club's roster, captain, coach, running record and last season's outcome. The constructor
 * fills the identity from the club table, and league matches then add to the record through
 * AddResult. SeasonEnd copies the final rank and playoff run into the last-season fields; it must
 * come before SeasonBegin, which resets the rank and the counters.
 */
#include "game/competition/clubs/ClubBase.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "game/competition/clubs/Coach.h"
#include "game/competition/clubs/CoachManager.h"
#include "game/config/ConfigManger.h"
#include "game/config/GameConst.h"
#include "game/config/tables/ClubConfig.h"
#include "game/config/tables/PositionConfig.h"

namespace {

// Keeps roster order and returns a separate list, so callers may change Players while they use it.
template <class Test>
Roster Select(const Roster& players, Test test) {
    Roster selected;
    std::copy_if(players.begin(), players.end(), std::back_inserter(selected), test);
    return selected;
}

template <class Test>
engine::Ptr<IPlayer> FindFirst(const Roster& players, Test test) {
    const auto found = std::find_if(players.begin(), players.end(), test);
    return found == players.end() ? nullptr : found->get();
}

}  // namespace

ClubBase::ClubBase(int id) {
    Id = id;
    Rank = LastRank = GameConst::CLUB_RANK_INIT;

    // The lookup goes by Id, which is why Id is set first. Without a row the club keeps only its
    // id and initial ranks.
    const auto config = GetConfig();
    if (!config) return;
    Name = config->name();
    Icon = config->icon;
    teamLogo = config->teamLogo;
    CaptainId = config->captain;
    LeagueId = config->league;
    // The coach is looked up in CoachManager, so he must be available there before the club is
    // built.
    SetCoach(config->coach);
}

engine::Ptr<const ClubConfig> ClubBase::GetConfig() const {
    return FindConfig<ClubConfig>(Id);
}

// Needs a row in the club table, as does GetPrestige; GetSalaryBase answers 0 without one.
int ClubBase::Country() const {
    return GetConfig()->country;
}

int ClubBase::GetSalaryBase() const {
    const auto config = GetConfig();
    return config ? config->GetSalaryBase() : 0;
}

double ClubBase::GetPrestige() const {
    return GetConfig()->prestige;
}

engine::Ptr<IPlayer> ClubBase::GetPlayer(int playerId) const {
    return FindFirst(Players, [&](const auto& player) { return player->GetID() == playerId; });
}

Roster ClubBase::GetPlayerByPositionId(int positionId) const {
    return Select(Players, [&](const auto& player) { return player->GetPositionId() == positionId; });
}

// Players whose position is missing from the table belong to no type and are left out.
Roster ClubBase::GetPlayerByPositionType(int positionType) const {
    return Select(Players, [&](const auto& player) {
        const auto position = FindConfig<PositionConfig>(player->GetPositionId());
        return position && position->type == positionType;
    });
}

int ClubBase::GetTotalAtkAndDef() const {
    int total = 0;
    for (const auto& player : Players) total += player->GetAtkAndDef();
    return total;
}

// The newcomer goes to the end of the roster, not into the leaver's place.
void ClubBase::ExchangeNpcPlayer(const IPlayer& outPlayer, std::shared_ptr<IPlayer> inPlayer) {
    RemovePlayer(outPlayer);
    Players.push_back(std::move(inPlayer));
}

// Matches the object itself, not its id, so a copy of the player removes nobody. The roster gives
// up its ownership here; a caller who still needs the player must hold a share.
void ClubBase::RemovePlayer(const IPlayer& player) {
    std::erase_if(Players, [&](const auto& member) { return member.get() == &player; });
}

engine::Ptr<IPlayer> ClubBase::GetCaptain() const {
    return FindFirst(Players, [](const auto& player) { return player->IsCaptain; });
}

std::string ClubBase::GetCaptainName() const {
    const auto captain = GetCaptain();
    return captain ? captain->GetName() : std::string();
}

void ClubBase::SetCaptain(int playerId) {
    // The old flag is cleared first. In the reverse order, naming the present captain again would
    // strip him of it.
    if (const auto captain = GetCaptain()) captain->IsCaptain = false;
    if (const auto player = GetPlayer(playerId)) {
        player->IsCaptain = true;
        CaptainId = playerId;
    }
}

// Links both sides, coach to club and club to coach. An unknown id leaves the present coach in
// place.
void ClubBase::SetCoach(int coachId) {
    const auto coach = CoachManager::Instance().GetCoach(coachId);
    if (!coach) return;
    coach->SetClub(this);
    Coach = coach;
}

// Goals and result are seen from this club's side. A draw ends both streaks, so win, win, draw,
// win leaves a winning streak of 1. An unknown result type adds the goals but no match.
void ClubBase::AddResult(int goalsFor, int goalsAgainst, int resultType) {
    TotalGetGoal += goalsFor;
    TotalLoseGoal += goalsAgainst;
    switch (resultType) {
        case BattleResultType::WIN:
            ++WinCount;
            ++_continueWin;
            _continueLose = 0;
            break;
        case BattleResultType::DRAW:
            ++DrawCount;
            _continueWin = _continueLose = 0;
            break;
        case BattleResultType::LOSE:
            ++LoseCount;
            ++_continueLose;
            _continueWin = 0;
            break;
        default: break;
    }
}

void ClubBase::EndBattle(int battleType, int goalsFor, int goalsAgainst, int resultType) {
    if (battleType == BattleType::LEAGUE) AddResult(goalsFor, goalsAgainst, resultType);
}

void ClubBase::SeasonBegin() {
    WinCount = DrawCount = LoseCount = 0;
    TotalGetGoal = TotalLoseGoal = 0;
    Rank = LastRank = GameConst::CLUB_RANK_INIT;
}

// The league is passed in and stored apart from LeagueId, so GetSeasonTarget can compare the two
// after a move and see a promotion or relegation.
void ClubBase::SeasonEnd(int leagueId, int /*seasonId*/, PlayoffRun run) {
    LastSeasonRank = Rank;
    LastSeasonLid = leagueId;
    LastMLBTop8 = run.Top8;
    LastMLBAreaChampion = run.AreaChampion;
    LastMLBUnitChampion = run.UnitChampion;
    LastMLBFinalChampion = run.FinalChampion;
}

void ClubBase::AddChampion(int leagueId, int count) {
    LeagueChampions[leagueId] += count;
}

// A smaller number is the higher league: going from level 2 to level 1 is an upgrade.
int ClubBase::GetChangeGradeType(int level, int lastLevel) {
    if (level == lastLevel) return ClubTargetIsUpgrade::NOT_CHANGE;
    return level < lastLevel ? ClubTargetIsUpgrade::UPGRADE : ClubTargetIsUpgrade::DOWNGRADE;
}
