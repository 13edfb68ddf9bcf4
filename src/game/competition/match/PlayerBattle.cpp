/*
 * Plays a match in one pass and answers questions about it afterwards. BeginBattle picks the
 * lineups, draws the runs from the clubs' strengths, sets the result, has each club deal its box
 * score to its players, and then names the best player and sends messages. Each step reads what
 * the earlier ones left in the two clubs, so the order is fixed. The league variant sets the match
 * type and loads the players on construction, which has to happen before BeginBattle.
 */
#include "game/competition/match/PlayerBattle.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include <fmt/format.h>

#include "engine/Numbers.h"
#include "game/career/User.h"
#include "game/career/messages/UserMessageManager.h"
#include "game/career/messages/WorldMessages.h"
#include "game/career/player/UserAbilityManager.h"
#include "game/competition/match/BattleMessageHelp.h"
#include "game/competition/match/FormationHelper.h"
#include "game/competition/match/GoalHelp.h"
#include "game/config/ConfigManger.h"
#include "game/config/GameConst.h"
#include "game/config/XShake.h"
#include "game/config/tables/LeagueConfig.h"

namespace {

constexpr int TieRedraws = 5;
constexpr int BigWinGap = 5;
constexpr int DefaultSpectators = 100;

// A HomeTeamAddRatio of 20 gives 1.2, applied to both attack and defence of the home side. An
// unknown league gives no advantage.
double HomeRatio(int leagueId) {
    const auto league = FindConfig<LeagueConfig>(leagueId);
    return league ? static_cast<float>(league->HomeTeamAddRatio + 100) / 100 : 1;
}

}  // namespace

// Both clubs receive a reference to this match before it is fully built. Their constructor just
// stores it and must not call back. They also use it later to find their opponent, so a club
// handle that outlives the match must not ask for the opponent's goals.
PlayerBattle::PlayerBattle(int id, std::shared_ptr<ClubBase> home, std::shared_ptr<ClubBase> away, int leagueId,
                           int seasonId, int roundId)
    : BattleID(id),
      HomeClub(std::make_shared<PlayerBattleClub>(std::move(home), *this)),
      AwayClub(std::make_shared<PlayerBattleClub>(std::move(away), *this)),
      LeagueId(leagueId),
      SeasonId(seasonId),
      RoundId(roundId) {}

// Lineups come first because the strengths are summed over the starters. The result must be known
// before BattleResult, which rates players by ResultType.
void PlayerBattle::BeginBattle() {
    FormationHelper::Choose(*HomeClub, Type);
    FormationHelper::Choose(*AwayClub, Type);
    CalculateClubGoal();

    const int homeGoals = HomeClub->Goal.GetBattleGoal();
    const int awayGoals = AwayClub->Goal.GetBattleGoal();
    // The gap is seen from each side: 7:2 gives 5 for the home side and -5 for the away side,
    // which steers the errors drawn.
    homeBRData = BattleResultSetForData::Draw(homeGoals, homeGoals - awayGoals);
    awayBRData = BattleResultSetForData::Draw(awayGoals, awayGoals - homeGoals);
    HomeClub->BattleResult(homeBRData);
    AwayClub->BattleResult(awayBRData);

    BattleEnd();
}

void PlayerBattle::CalculateClubGoal() {
    DrawGoals();
    HomeClub->ResultType = GoalHelp::GetResult(HomeGoalTotal(), AwayGoalTotal());
    AwayClub->ResultType = GoalHelp::GetResult(AwayGoalTotal(), HomeGoalTotal());
}

void PlayerBattle::DrawGoals() {
    // The user's bonus to his club's strength counts in league matches alone.
    const bool needUserBuff = Type == BattleType::LEAGUE;
    const int homeGradeAdd = HomeClub->GetClubGradeAdd();
    const int awayGradeAdd = AwayClub->GetClubGradeAdd();
    const double homeRatio = HomeRatio(LeagueId);

    // The order matters: an attack draws the players' forms, and a defence uses the forms drawn so far.
    const double homeAtk = homeRatio * HomeClub->GetPlayingAtk(needUserBuff, homeGradeAdd);
    const double awayDef = AwayClub->GetPlayingDef(needUserBuff, awayGradeAdd);
    int homeGoals = GoalHelp::CalculateGoal(homeAtk, awayDef);

    const double homeDef = homeRatio * HomeClub->GetPlayingDef(needUserBuff, homeGradeAdd);
    const double awayAtk = AwayClub->GetPlayingAtk(needUserBuff, awayGradeAdd);
    int awayGoals = GoalHelp::CalculateGoal(awayAtk, homeDef);

    // Just the away runs are drawn again, from the same strengths, so no new player forms are
    // drawn. The home runs stand, and the loop ends at the first score that isn't level.
    for (int redraw = 0; redraw < TieRedraws && homeGoals == awayGoals; ++redraw) {
        awayGoals = GoalHelp::CalculateGoal(awayAtk, homeDef);
    }
    // No match ends level. The user's side gets the extra run; without him a coin decides.
    if (homeGoals == awayGoals) {
        // The tests run in order, and the coin is tossed just when neither side has the user. A
        // 3:3 with the user away becomes 3:4.
        const bool homeWins = HomeClub->UserIn() || (!AwayClub->UserIn() && XShake::GetTrueOrFalse());
        ++(homeWins ? homeGoals : awayGoals);
    }
    HomeClub->Goal.SetGoal(homeGoals);
    AwayClub->Goal.SetGoal(awayGoals);
}

void PlayerBattle::BattleEnd() {
    // Needs the scores that BattleResult gave the players of both sides.
    SelectMvp();
    // Before the messages, which report the injury that a summary sets.
    HomeClub->DoBattleSummary(Type);
    AwayClub->DoBattleSummary(Type);
    SendUserMessages();
    SendWorldMessage();
}

void PlayerBattle::SelectMvp() {
    BattlePlayer* best = nullptr;
    for (const auto* side : {HomeClub.get(), AwayClub.get()}) {
        for (const auto& player : side->PlayingList) {
            // Starting from 0 means that a player needs a score above 0, so a match can end
            // without an MVP. On equal scores the first one met stays, and the home side is
            // searched first.
            if (player->score > (best ? best->score : 0)) best = player.get();
        }
    }
    if (!best) return;
    best->mvp = true;
    // The lowest-rated player of each side was marked earlier. When a side's scores are all equal,
    // that same player can come out best here, and he must not carry both marks.
    best->rouji = false;
}

void PlayerBattle::SendUserMessages() {
    const auto* side = GetUserSide();
    // Matches without the user send him nothing.
    if (!side) return;
    BattleMessageHelp::MakePlayMessage(side->UserPlayer, side->ResultType, side->Name());
    BattleMessageHelp::MakeHurtMessage(side->UserPlayer, GetOpponentClub(side->Id())->Name());
}

bool PlayerBattle::GetHomeClubWin() const {
    return HomeClub->ResultType == BattleResultType::WIN;
}

// Gives null for an id that belongs to neither club.
engine::Ptr<PlayerBattleClub> PlayerBattle::GetOpponentClub(int clubId) const {
    if (clubId == HomeClub->Id()) return AwayClub;
    if (clubId == AwayClub->Id()) return HomeClub;
    return nullptr;
}

BattlePlayers PlayerBattle::GetAllPlayingPlayers() const {
    BattlePlayers players;
    players.reserve(HomeClub->PlayingList.size() + AwayClub->PlayingList.size());
    for (const auto* side : {HomeClub.get(), AwayClub.get()}) {
        for (const auto& player : side->PlayingList) {
            // The list is compared by pointer, so a player listed twice appears once. Home players
            // come first.
            if (std::find(players.begin(), players.end(), player) == players.end()) players.push_back(player);
        }
    }
    return players;
}

// Depends on UserPlayer, which AddClubPlayers sets. Gives null when the user is in neither club,
// and the callers below each turn that into their own default.
PlayerBattleClub* PlayerBattle::GetUserSide() const {
    if (HomeClub->UserIn()) return HomeClub.get();
    return AwayClub->UserIn() ? AwayClub.get() : nullptr;
}

engine::Ptr<BattlePlayer> PlayerBattle::GetUserPlayer() const {
    const auto* side = GetUserSide();
    return side ? side->UserPlayer.Get() : nullptr;
}

int PlayerBattle::GetUserBattleResult() const {
    const auto* side = GetUserSide();
    // DRAW also stands for a match without the user.
    return side ? side->ResultType : BattleResultType::DRAW;
}

int PlayerBattle::GetAssignedExp() const {
    const auto* side = GetUserSide();
    if (!side) return 0;
    const BattlePlayer& user = *side->UserPlayer;
    // With a total ability level of 40 this is 30. At participation 0.5, show score 3, league
    // prestige 2 and club prestige 1.5 the result is 2 * (0.5 * 30 * 3) * 1.5 = 135. The product
    // is cut to a whole number once, at the end, so small factors aren't lost on the way. Without
    // a league entry the prestige is 0, and so is the experience.
    const float level = 0.75F * static_cast<float>(User::Instance().AbilityManager->GetTotalAbilityLevel());
    return engine::Truncate(GetPrestige() * (user.GetParticipation() * level * user.GetTotalShowScore()) *
                            side->GetClubPrestige());
}

double PlayerBattle::GetPrestige() const {
    const auto league = FindConfig<LeagueConfig>(LeagueId);
    return league ? league->Prestige : 0;
}

int PlayerBattle::GetSpectatorCount() const {
    const auto league = FindConfig<LeagueConfig>(LeagueId);
    if (!league) return DefaultSpectators;
    return league->SpectatorBase + engine::Truncate(league->Prestige * league->GetSpectatorRound());
}

std::string PlayerBattle::ToString() const {
    return fmt::format("BattleID: {}\nHomeClub: {}\nAwayClub: {}\nScore: {}:{}", BattleID, HomeClub->Name(),
                       AwayClub->Name(), HomeGoalTotal(), AwayGoalTotal());
}

PlayerLeagueBattle::PlayerLeagueBattle(int id, std::shared_ptr<ClubBase> home, std::shared_ptr<ClubBase> away,
                                       int leagueId, int seasonId, int roundId)
    : PlayerBattle(id, std::move(home), std::move(away), leagueId, seasonId, roundId) {
    // The type has to be in place before BeginBattle, which passes it on to the lineup choice and
    // the summaries.
    Type = BattleType::LEAGUE;
    // This also finds the user's player. Until then UserIn is false for both sides.
    HomeClub->AddClubPlayers();
    AwayClub->AddClubPlayers();
}

void PlayerLeagueBattle::SendWorldMessage() {
    // The gap counts in either direction: 7:2 is reported, 6:2 is not.
    if (std::abs(HomeGoalTotal() - AwayGoalTotal()) < BigWinGap) return;
    const auto league = FindConfig<LeagueConfig>(LeagueId);
    if (!league || league->Level != LeagueLevel::S) return;

    // The score can't be level here, because the gap test has already returned.
    const bool homeWon = AwayGoalTotal() < HomeGoalTotal();
    const auto& winner = homeWon ? *HomeClub : *AwayClub;
    const auto& loser = homeWon ? *AwayClub : *HomeClub;
    User::Instance().MessageManager->Add<BigGoalMessage>(LeagueId, winner.Name(), loser.Name(), winner.Goal.GetTotal(),
                                                         loser.Goal.GetTotal());
}
