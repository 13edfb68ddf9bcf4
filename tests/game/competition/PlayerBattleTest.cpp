/*
 * Plays league matches between clubs of the test world and checks what comes out: score, line-ups,
 * ratings, bans and substitutions. A match is either run whole through BeginBattle or only
 * gathered, so that one step, such as the goal count or the choice of a line-up, can be called by
 * hand on its clubs. Since line-ups and scores are drawn at random, many tests repeat a match and
 * check rules that must hold at every draw. The last ones cover the shared store of players, which
 * is filled and emptied in shares, and a match that outlives its career.
 */
#include "game/competition/match/PlayerBattle.h"

#include <memory>
#include <set>

#include "game/career/history/UserBattleManager.h"
#include "game/career/player/UserModel.h"
#include "game/career/training/UserTrainManager.h"
#include "game/competition/CompetitionTest.h"
#include "game/competition/match/BattlePlayer.h"
#include "game/competition/match/FormationHelper.h"
#include "game/competition/match/PlayerShowHelper.h"
#include "game/competition/match/SubstituteHelper.h"
#include "game/competition/players/NPCPlayer.h"
#include "game/competition/players/NpcPlayerManager.h"
#include "game/config/ConfigManger.h"
#include "game/config/tables/PlayerConfig.h"
#include "game/save/PlayModel.h"

namespace {

// The user plays for this club, so a test that needs a match without him pairs clubs from Home + 1
// upwards.
constexpr int Home = GameConst::FIRST_CLUB_ID;

class PlayerBattleTest : public CompetitionTest {
protected:
    // Builds the match without starting it. The league is taken from the home club, and the match
    // gets shared pointers to the very clubs of the world, so a change made to a club beforehand
    // shows in the match.
    static std::shared_ptr<PlayerLeagueBattle> Gather(int homeId, int awayId) {
        return std::make_shared<PlayerLeagueBattle>(1, ClubOf(homeId).shared_from_this(),
                                                    ClubOf(awayId).shared_from_this(), ClubOf(homeId).LeagueId, 1, 1);
    }

    static std::shared_ptr<PlayerLeagueBattle> Play(int homeId, int awayId) {
        const auto battle = Gather(homeId, awayId);
        battle->BeginBattle();
        return battle;
    }

    // Adds up the players' figures and compares them with the totals of their side. Within one
    // player, home runs count as hits and hits as at-bats, and each goal has its time. Ten players
    // on ten different positions means that no position is empty or doubled, so this suits only a
    // side without substitutes in its list.
    static void ExpectFiguresAddUp(const PlayerBattleClub& side, const BattleResultSetForData& totals) {
        BattleResultSetForData sum;
        std::set<int> positions;
        for (const auto& player : side.PlayingList) {
            EXPECT_LE(player->HR, player->H);
            EXPECT_LE(player->H, player->AB);
            EXPECT_EQ(std::ssize(player->GetGoalTime), player->goal);
            positions.insert(player->GetPositionId());
            sum.AB += player->AB;
            sum.R += player->goal;
            sum.H += player->H;
            sum.HR += player->HR;
            sum.K += player->K;
        }
        EXPECT_EQ(std::tie(sum.AB, sum.R, sum.H, sum.HR, sum.K),
                  std::tie(totals.AB, totals.R, totals.H, totals.HR, totals.K));
        EXPECT_EQ(positions.size(), 10U);
        EXPECT_EQ(side.PlayingList.size(), 10U);
    }
};

TEST_F(PlayerBattleTest, EveryMatchHasAWinnerAnMvpAndFiguresThatAddUp) {
    for (int match = 0; match < 500 && !HasFailure(); ++match) {
        // The home side runs from Home + 1 to Home + 9 and the away side from Home + 10 to Home +
        // 19, so no club meets itself and the user's club stays out. As 9 and 10 share no factor,
        // 90 different pairings come up before they repeat.
        const auto battle = Play(Home + 1 + match % 9, Home + 10 + match % 10);
        ASSERT_NE(battle->HomeGoalTotal(), battle->AwayGoalTotal());
        EXPECT_EQ(battle->GetHomeClubWin(), battle->HomeGoalTotal() > battle->AwayGoalTotal());
        ExpectFiguresAddUp(*battle->HomeClub, battle->homeBRData);
        ExpectFiguresAddUp(*battle->AwayClub, battle->awayBRData);

        const auto players = battle->GetAllPlayingPlayers();
        // On equal scores max returns the first player in the list, so a tie for the best rating
        // must be settled in favour of the earlier one.
        EXPECT_TRUE(std::ranges::max(players, {}, [](const auto& player) { return player->score; })->mvp);
        EXPECT_EQ(std::ranges::count_if(players, [](const auto& player) { return player->mvp; }), 1);
    }
}

TEST_F(PlayerBattleTest, ALevelMatchGoesToTheUser) {
    // Without line-ups both defences are 0, which gives 8 runs at every draw.
    for (const auto& [home, away] : {std::pair(Home, Home + 1), std::pair(Home + 1, Home)}) {
        for (int match = 0; match < 10; ++match) {
            const auto battle = Gather(home, away);
            // Only the goals are worked out here, as BeginBattle would choose line-ups first. Both
            // sides come to 8, and the user's side gets one more to break the tie: 9 to 8, 17 in
            // all, whether he is at home or away.
            battle->CalculateClubGoal();
            EXPECT_EQ(battle->GetUserBattleResult(), BattleResultType::WIN);
            EXPECT_EQ(battle->HomeGoalTotal() + battle->AwayGoalTotal(), 17);
        }
    }
}

TEST_F(PlayerBattleTest, ANewcomerAlwaysStartsAndIsNeverHurt) {
    // With no good feeling at the club, his place cannot be owed to it.
    User::Instance().ClubManager->ClubGoodFeeling = 0;
    for (int match = 0; match < 200; ++match) {
        const auto battle = Play(Home, Home + 1);
        ASSERT_EQ(battle->GetUserPlayer()->state, BattlePlayerState::FIRST);
        ASSERT_FALSE(battle->GetUserPlayer()->hurt);
        ASSERT_EQ(battle->HomeClub->PlayingList.size(), 10U);
        ASSERT_GT(battle->GetAssignedExp(), 0);
    }
}

TEST_F(PlayerBattleTest, AFitUserWhoIsNotPickedLostOutToARivalAndIsOfferedTheCamp) {
    auto& user = User::Instance();
    // With matches on his record he is no longer a newcomer and can be left out, unlike in the
    // test above.
    user.BattleManager->TotalPlayTimes = 3;
    // Counts only the matches he misses and stops after two. The limit of 5000 turns a user who is
    // never left out into a failure instead of an endless loop.
    for (int benched = 0, match = 0; benched < 2; ++match) {
        ASSERT_LT(match, 5000);
        // An injury carried over from an earlier match would be another reason for missing this
        // one.
        user.Model->InjuredRecovery();
        const auto battle = Play(Home, Home + 1);
        if (battle->GetUserPlayer()->IsPlaying()) continue;
        EXPECT_EQ(battle->GetUserPlayer()->NotPlayReason, Reason::NotPlayCompete);
        EXPECT_EQ(battle->GetAssignedExp(), 0);
        // Only the missed matches are reported to the history, and two of them are enough for the
        // camp to open.
        user.BattleManager->EndBattle(battle);
        ++benched;
    }
    EXPECT_FALSE(user.TrainManager->LosAngelesTrain->IsEnd());

    // Without HP the reason is exhaustion, whatever the rivals are like.
    user.SetHP(0);
    EXPECT_EQ(Play(Home, Home + 1)->GetUserPlayer()->NotPlayReason, Reason::NotPlayHpNotEnough);
}

TEST_F(PlayerBattleTest, RatingsAreDampedAtTheTop) {
    const auto battle = Gather(Home + 1, Home + 2);
    BattlePlayer& player = *battle->HomeClub->Players.front();
    // Returns the lowest and highest rating of 500 draws, enough to meet both ends of the range.
    // The bounds are compared exactly, so ratings must be rounded to one decimal.
    const auto ratings = [&](int goals, int result, int rank) {
        player.goal = goals;
        std::set<double> seen;
        for (int draw = 0; draw < 500; ++draw) seen.insert(player.CalculateSocre(result, rank));
        return std::pair(*seen.begin(), *seen.rbegin());
    };
    EXPECT_EQ(ratings(0, BattleResultType::LOSE, 4), std::pair(4.8, 5.7));
    // The range narrows towards ten: 1.2 wide with one goal, 0.1 with three, and a flat 10.0 with
    // seven.
    EXPECT_EQ(ratings(1, BattleResultType::WIN, 1), std::pair(8.1, 9.3));
    EXPECT_EQ(ratings(3, BattleResultType::WIN, 1), std::pair(9.8, 9.9));
    EXPECT_EQ(ratings(7, BattleResultType::WIN, 1), std::pair(10.0, 10.0));
    // Ten is written without a decimal, while a whole seven keeps its zero.
    EXPECT_EQ(player.GetScoreString(), "10");
    player.score = 7;
    EXPECT_EQ(player.GetScoreString(), "7.0");
}

TEST_F(PlayerBattleTest, TheWeakestOfAKindRanksFirst) {
    const auto battle = Play(Home + 1, Home + 2);
    BattlePlayers outfield = battle->AwayClub->PlayingList;
    std::erase_if(outfield, [](const auto& player) { return player->GetPositionType() != PlayerPositionType::WYS; });
    // Weakest first; the stable sort leaves equal players in line-up order, which the ranking has
    // to follow too.
    std::ranges::stable_sort(outfield, {}, [](const auto& player) { return player->GetAtkAndDef(); });

    ASSERT_EQ(outfield.size(), 3U);
    for (int place = 0; place < 3; ++place) {
        // Places count from 1, and rank 1 is the lowest sum of attack and defence.
        EXPECT_EQ(PlayerShowHelper::GetPlayerRankInClub(outfield[place]->GetID(), PlayerPositionType::WYS), place + 1);
    }
}

TEST_F(PlayerBattleTest, ABannedPlayerSitsOutOneMatch) {
    const int id = ClubOf(Home + 1).Players.front()->GetID();
    const auto player = NpcPlayerManager::Instance().GetNpcPlayer(id);
    for (int card = 0; card < 3; ++card) {
        // Zero means free to play. It is checked before each card, so with none, one or two cards
        // he may still play, and the third brings the ban.
        EXPECT_EQ(player->CanPlay(BattleType::LEAGUE), 0);
        player->SetYellowCard(BattleType::LEAGUE, 1);
    }
    EXPECT_EQ(Play(Home + 1, Home + 2)->HomeClub->GetPlayer(id)->NotPlayReason, Reason::NotPlayBan);
    // Missing the match has served the ban and wiped the cards, so counting starts again from
    // zero.
    EXPECT_EQ(player->CanPlay(BattleType::LEAGUE), 0);
    EXPECT_EQ(player->YellowCard, 0);
}

TEST_F(PlayerBattleTest, ASubstitutePlaysTheMinutesThatHisStarterDoesNot) {
    int substitutes = 0;
    for (int match = 0; match < 30; ++match) {
        const auto battle = Gather(Home + 1, Home + 2);
        // The starters have to be chosen first, since a substitute takes over part of a starter's
        // time.
        FormationHelper::Choose(*battle->HomeClub, battle->Type);
        SubstituteHelper::Substitute(*battle->HomeClub, battle->Type);
        int minutes = 0;
        for (const auto& player : battle->HomeClub->PlayingList) minutes += player->GetBattleTime();
        // A substitute adds a player but no minutes: what he plays is taken off his starter, so
        // the sum stays that of ten full matches.
        EXPECT_EQ(minutes, 10 * BattleTime::TOTAL_TIME);
        substitutes += static_cast<int>(battle->HomeClub->PlayingList.size()) - 10;
    }
    EXPECT_GT(substitutes, 0);
}

TEST_F(PlayerBattleTest, OnlyACoachFillsAnEmptyPositionWithASparePlayer) {
    constexpr int Shortstop = 3;
    // Taken from the club itself, so both line-ups below are chosen without a shortstop.
    std::erase_if(ClubOf(Home + 1).Players, [](const auto& player) { return player->GetPositionId() == Shortstop; });
    const auto lineUp = [] {
        const auto battle = Gather(Home + 1, Home + 2);
        FormationHelper::Choose(*battle->HomeClub, battle->Type);
        return battle->HomeClub->PlayingList;
    };
    EXPECT_EQ(lineUp().size(), 9U);

    PlayModel::Type = PlayModelType::Player + 1;  // any other mode is a coach career
    const BattlePlayers starters = lineUp();
    ASSERT_EQ(starters.size(), 10U);
    // Ten different pointers: the gap is filled by someone who was not yet playing, not by a
    // starter used twice.
    EXPECT_EQ(std::set(starters.begin(), starters.end()).size(), 10U);
    // The spare player comes last and carries the position he stands in for.
    EXPECT_EQ(starters.back()->FakePosition, Shortstop);
}

TEST_F(PlayerBattleTest, AClubWithoutItsRowCannotTakeTheField) {
    // No table row has this id. Making the club and the match still works; the error is raised
    // only when the match begins.
    const auto ghost = std::make_shared<Club>(999999);
    PlayerLeagueBattle battle(1, ghost, ClubOf(Home + 1).shared_from_this(), ClubOf(Home).LeagueId, 1, 1);
    EXPECT_THROW(battle.BeginBattle(), std::runtime_error);
}

// As while a career opens, a share of the players a frame: all of them are made in the end, and none twice.
TEST_F(PlayerBattleTest, PlayersMadeAShareAtATimeAreAllMade) {
    auto& players = NpcPlayerManager::Instance();
    players.Clear();
    // Starts at 1 because the call that returns true, the last one, is not counted by the loop.
    int calls = 1;
    while (!players.InitSome(300)) ++calls;
    EXPECT_GT(calls, 2);
    for (const PlayerConfig& row : AllConfigs<PlayerConfig>()) {
        const auto player = players.GetNpcPlayer(row.id);
        ASSERT_TRUE(player) << row.id;
        EXPECT_TRUE(players.GetBattlePlayer(row.id)) << row.id;
    }
    // Once all are made, even a share of nothing reports that the work is done.
    EXPECT_TRUE(players.InitSome(0));
}

// As at a logout: the players are forgotten at once, and let go of a share at a time.
TEST_F(PlayerBattleTest, PlayersForgottenAreLetGoOfAShareAtATime) {
    auto& players = NpcPlayerManager::Instance();
    const PlayerConfig& row = AllConfigs<PlayerConfig>().front();
    players.Init();
    // Puts a full set of players on the pile to be let go, so that one share cannot clear it.
    players.Clear();
    auto held = std::make_shared<BattlePlayer>(std::make_shared<NPCPlayer>(&row));
    const std::weak_ptr<BattlePlayer> player = held;
    // The pointer is moved in, which leaves the store as the only owner; the weak pointer then
    // tells when the player is really freed.
    players.AddIntoBattlePlayer(std::move(held));
    ASSERT_TRUE(players.GetBattlePlayer(row.id));
    players.Clear();
    EXPECT_FALSE(players.GetNpcPlayer(row.id));
    EXPECT_FALSE(players.GetBattlePlayer(row.id));
    // Clear only takes players out of the lookups. Freeing them is left to LetGoSome.
    EXPECT_FALSE(player.expired());
    int calls = 1;
    while (!players.LetGoSome(300)) ++calls;
    EXPECT_GT(calls, 2);
    EXPECT_TRUE(player.expired());
    EXPECT_TRUE(players.LetGoSome(300));
}

TEST_F(PlayerBattleTest, AMatchCanStillBeReadAfterLogout) {
    const auto battle = Play(Home, Home + 1);
    // Taken while the career is open. The match must hold on to what its text needs, as the user
    // and the clubs are gone after CloseCareer.
    const std::string text = battle->ToString();
    Game.CloseCareer();
    EXPECT_EQ(battle->ToString(), text);
    EXPECT_EQ(battle->GetUserPlayer()->GetName(), Rookie().Name);
}

}  // namespace
