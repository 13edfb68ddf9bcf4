/*
 * Records a fixture's result and answers whether its clubs exist and whether it concerns the
 * user's club or league.
 */
#include "game/competition/calendar/BattleMiniData.h"

#include "game/career/User.h"
#include "game/competition/clubs/ClubManager.h"
#include "game/competition/leagues/League.h"

void BattleMiniData::BattleEnd(int homeGoal, int awayGoal, bool inShootoutTime) {
    HomeGoal = homeGoal;
    AwayGoal = awayGoal;
    InShootoutTime = inShootoutTime;
    State = BattleState::BATTLE_END;
}

bool BattleMiniData::CheckUserIn() const {
    return Involves(User::Instance().GetClubId());
}

// One side in the user's league is enough. Both clubs are dereferenced without a test, so they
// must exist, which CheckClub can establish beforehand.
bool BattleMiniData::CheckSameUserLeague() const {
    const auto leagueOf = [](int clubId) { return ClubManager::Instance().GetClub(clubId)->GetBelongLeague()->Lid; };
    const int userLeague = User::Instance().GetUserClubLeagueId();
    return userLeague == leagueOf(HomeId) || userLeague == leagueOf(AwayId);
}

bool BattleMiniData::CheckClub() const {
    const auto& clubs = ClubManager::Instance();
    return clubs.GetClub(HomeId) && clubs.GetClub(AwayId);
}
