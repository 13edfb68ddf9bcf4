/*
 * Turns a finished match into a flat record that outlives the match object. Both clubs must be set
 * on the match. Exactly one side is written as the winner: whenever the home club did not win, the
 * away club did.
 */
#include "game/career/history/UserBattleHistory.h"

#include "game/competition/match/PlayerBattle.h"
#include "game/config/GameConst.h"

UserBattleHistory::UserBattleHistory(const PlayerBattle& battle)
    : BattleId(battle.BattleID),
      SeasonId(battle.SeasonId),
      LeagueId(battle.LeagueId),
      HomeClubId(battle.HomeClub->Id()),
      AwayClubId(battle.AwayClub->Id()),
      HomeGoal(battle.HomeGoalTotal()),
      AwayGoal(battle.AwayGoalTotal()),
      HomeBattleResultType(battle.GetHomeClubWin() ? BattleResultType::WIN : BattleResultType::LOSE),
      AwayBattleResultType(battle.GetHomeClubWin() ? BattleResultType::LOSE : BattleResultType::WIN) {
    const auto player = battle.GetUserPlayer();
    // The player's own fields keep their defaults from here on.
    if (!player) return;
    UserClubId = player->ClubId();
    UserScore = player->score;
    UserBattleState = player->state;
    Mvp = player->mvp;
    Goal = player->goal;
}

// Coming on as a substitute counts as much as starting.
bool UserBattleHistory::IsPlaying() const {
    return UserBattleState == BattlePlayerState::SUBSTITUTE_PLAYING || UserBattleState == BattlePlayerState::FIRST;
}
