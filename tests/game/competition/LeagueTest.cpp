/*
 * Checks leagues over a season: calendar, standings, statistics, awards, targets, and the players
 * and coaches of the clubs. Most tests write club fields directly and then call the step that
 * reads them, such as UpdateRank or SeasonEnd. That order matters, because ranks are not worked
 * out again when a field changes. Clubs are named by their offset from the first club's id.
 */
#include "game/career/messages/UserMessageManager.h"
#include "game/career/statistics/UserStatisticsManager.h"
#include "game/competition/CompetitionTest.h"
#include "game/competition/clubs/Coach.h"
#include "game/competition/clubs/CoachManager.h"
#include "game/competition/players/NPCPlayer.h"
#include "game/competition/players/NpcPlayerManager.h"
#include "game/config/tables/ClubTargetConfig.h"

namespace {

using LeagueTest = CompetitionTest;

constexpr int First = GameConst::FIRST_CLUB_ID;

TEST_F(LeagueTest, SteppingThroughTheLeaguesWrapsAround) {
    const auto& leagues = LeagueManager::Instance();
    const int last = static_cast<int>(leagues.GetAllLeague().size()) - 1;
    EXPECT_EQ(leagues.GetPreLeagueIndex(0), last);
    EXPECT_EQ(leagues.GetNextLeagueIndex(last), 0);
    // An unknown league steps back to the last one, just as index 0 does.
    EXPECT_EQ(leagues.GetPreLeagueIndex(leagues.GetLeagueIndex(999)), last);
    EXPECT_EQ(leagues.GetLeagueByIndex(leagues.GetLeagueIndex(GameConst::LEAGUE_MLB))->Lid, GameConst::LEAGUE_MLB);
}

TEST_F(LeagueTest, SmallLeaguesPlayWeeklyAndTheBigOneDailyIntoThePlayoffs) {
    EXPECT_EQ(UserSeason().Courses.size(), 38U);
    EXPECT_EQ(Round(38).Time - Round(1).Time, 37 * GameConst::WEEK);

    SignWith(GameConst::MLB_START_CLUB_ID);
    EXPECT_EQ(Round(208).Time - Round(1).Time, 207 * GameConst::DAY);
    // The pairs mark the edges of each phase: round 189 closes the regular season, 190 to 194 are
    // phase 1, 195 to 201 phase 2 and 202 to 208 phase 3.
    for (const auto& [round, phase] : {std::pair(189, 0), {190, 1}, {194, 1}, {195, 2}, {201, 2}, {202, 3}, {208, 3}}) {
        EXPECT_EQ(Round(round).leaguePhaseType, phase) << round;
    }
}

TEST_F(LeagueTest, StandingsGoByWinsThenRunDifferenceThenFewerMatchesThenId) {
    const auto record = [](int id, int wins, int losses, int difference) {
        ClubOf(id).WinCount = wins;
        ClubOf(id).LoseCount = losses;
        ClubOf(id).TotalGetGoal = difference;
    };
    // Each record settles one rule. Club 9 leads on 6 wins despite a difference of 0, and club 8
    // follows on its 12 runs. Club 7 beats 5 and 6 with 6 matches against 7, and 5 comes before 6
    // by id. Clubs 0 and 1 were left alone and follow in id order.
    record(First + 9, 6, 9, 0);
    record(First + 8, 5, 9, 12);
    record(First + 7, 5, 1, 7);
    record(First + 5, 5, 2, 7);
    record(First + 6, 5, 2, 7);
    UserLeague().UpdateRank();

    int rank = 0;
    for (const int offset : {9, 8, 7, 5, 6, 0, 1}) EXPECT_EQ(ClubOf(First + offset).Rank, ++rank);
}

TEST_F(LeagueTest, AStreakIsNewsFromItsSixthGameAndOutlastsTheSeason) {
    const auto& news = User::Instance().MessageManager->WorldMessageList;
    const auto before = news.size();
    // Five wins stay quiet. The new season that begins before the sixth must not reset the count,
    // or that win would be no news.
    for (int game = 0; game < 5; ++game) ClubOf(First + 1).EndBattle(BattleType::LEAGUE, 2, 1, BattleResultType::WIN);
    EXPECT_EQ(news.size(), before);

    ClubOf(First + 1).SeasonBegin();
    ClubOf(First + 1).EndBattle(BattleType::LEAGUE, 2, 1, BattleResultType::WIN);
    EXPECT_EQ(news.size(), before + 1);
}

TEST_F(LeagueTest, TheBookRanksByCountThenIdAndSplitsTheUserByClub) {
    BattleStatisticsHelper book;
    const int user = User::Instance().GetID();
    book.Add(StatisticsType::Goal, First, user, 5);
    // Five goals by the user alone do not yet name a top scorer, and the answer is 0.
    EXPECT_EQ(book.GetMaxGoalPlayerId(), 0);

    book.Add(StatisticsType::Goal, First + 1, user, 7);
    book.Add(StatisticsType::Goal, First, 42, 12);
    book.Add(StatisticsType::Goal, First, 41, 3);
    // The user's goals for both clubs count together, 5 + 7 = 12, which ties with player 42; the
    // lower id goes first.
    EXPECT_EQ(book.GetRank(StatisticsType::Goal, 2), (std::vector<PlayerStatisticsMin>{{42, 12}, {user, 12}}));
    EXPECT_EQ(book.GetClubPlayerCount(StatisticsType::Goal, user, First + 1), 7);
    // Only the user's figures are kept by club. For another player the club asked for is ignored
    // and the full 12 come back, though they were scored for a different one.
    EXPECT_EQ(book.GetClubPlayerCount(StatisticsType::Goal, 42, First + 1), 12);
    EXPECT_FALSE(book.GetRank(StatisticsType::Block, 10));
}

TEST_F(LeagueTest, AwardsNeedTwentyRatedMatchesAtAClubNearTheTop) {
    const int user = User::Instance().GetID();
    const auto rate = [&] { UserLeague().AddStatistics(StatisticsType::Score, UserSeason().Id, First, user, 10); };
    UserClub().Rank = 6;
    // Nineteen rated matches are one too few. After the twentieth the award depends on the club's
    // rank, where 6 is enough and 7 is not.
    for (int match = 0; match < 19; ++match) rate();
    EXPECT_FALSE(UserSeason().CheckUserPlayerLeagueMvp());
    rate();
    EXPECT_TRUE(UserSeason().CheckUserPlayerLeagueMvp());
    UserClub().Rank = 7;
    EXPECT_FALSE(UserSeason().CheckUserPlayerLeagueMvp());
}

TEST_F(LeagueTest, AWinningSeasonBringsTheTitleTheAwardsAndTheTargetBonus) {
    auto& user = User::Instance();
    const int lid = UserLeague().Lid;
    // Last season's rank and league are what the club's target is drawn from, so they are set
    // before the season ends.
    UserClub().LastSeasonRank = 10;
    UserClub().LastSeasonLid = lid;
    UserClub().WinCount = 30;
    UserLeague().AddStatistics(StatisticsType::Goal, UserSeason().Id, First, user.GetID(), 9);
    // A teammate with 8 goals gives the user's 9 someone to beat for the scoring award.
    UserLeague().AddStatistics(StatisticsType::Goal, UserSeason().Id, First, UserClub().Players.front()->GetID(), 8);
    // SeasonEnd goes by the ranks as they stand, so the 30 wins have to be turned into first place
    // beforehand.
    UserLeague().UpdateRank();
    UserLeague().SeasonEnd();

    const auto& career = *user.StatisticsManager;
    EXPECT_EQ(UserSeason().Champion, &UserClub());
    EXPECT_EQ(UserLeague().MvpPlayerId, user.GetID());
    EXPECT_EQ(std::tuple(career.GetLeagueChampionCount(lid), career.BestTeam, career.GoldenBootAward),
              std::tuple(1, 1, 1));
    // The best figure kept here is a rank: 1 for leading the list, not the 9 goals.
    EXPECT_EQ(career.StatisticsBest.at(StatisticsType::Goal).at(lid), 1);
    EXPECT_TRUE(UserClub().TargetAchieve);
    EXPECT_EQ(user.Money(), 20 * UserClub().GetSalaryBase());  // for the target and for a place in the top three
    for (const auto& league : LeagueManager::Instance().GetAllLeague()) EXPECT_TRUE(league->NowSeason->OffSeason);
}

TEST_F(LeagueTest, ABigLeagueTargetIsOneStepBeyondLastSeason) {
    Club& club = ClubOf(GameConst::MLB_START_CLUB_ID);
    EXPECT_FALSE(club.GetSeasonTarget());

    PlayoffRun run;
    int targetId = MLBCubTarget::MLB_ENTER_TOP8;
    // The steps add up, so each pass describes a run that went one stage further. The target
    // expected is the next id after the stage just reached; a top-eight finish, for example, asks
    // for MLB_ENTER_TOP8 + 1.
    for (bool* step : {&run.Top8, &run.AreaChampion, &run.UnitChampion, &run.FinalChampion}) {
        *step = true;
        club.SeasonEnd(GameConst::LEAGUE_MLB, 1, run);
        EXPECT_EQ(club.GetSeasonTarget()->TargetId, ++targetId);
    }
}

TEST_F(LeagueTest, ExchangedPlayersSwapRostersAndClubs) {
    auto& players = NpcPlayerManager::Instance();
    // Both ids are taken before the exchange, since the rosters they are read from change with it.
    const int a = ClubOf(First + 1).Players.front()->GetID();
    const int b = ClubOf(First + 2).Players.front()->GetID();
    players.ExchangeClub(a, b);
    EXPECT_EQ(players.GetNpcPlayer(a)->GetClubId(), First + 2);
    EXPECT_TRUE(ClubOf(First + 1).GetPlayer(b));
    EXPECT_FALSE(ClubOf(First + 1).GetPlayer(a));
}

TEST_F(LeagueTest, EachCareerGetsItsOwnCoaches) {
    const std::string name = UserClub().GetCoach()->GetName();
    // A coach added to the shared manager must be gone after loading, while the club's own coach
    // comes back under the same name and tied to the club as it is now.
    CoachManager::Instance().AddUserCoach(std::make_shared<Coach>(999999));
    Reload();
    EXPECT_FALSE(CoachManager::Instance().GetCoach(999999));
    EXPECT_EQ(UserClub().GetCoach()->GetName(), name);
    EXPECT_EQ(UserClub().GetCoach()->GetClub(), &UserClub());

    // A coach without a table row can still be created and answers with an empty name and zero
    // levels.
    const Coach unlisted(999999);
    EXPECT_EQ(std::tuple(unlisted.GetName(), unlisted.GetAbilityLevel(1), unlisted.GetFormationLevel(1)),
              std::tuple(std::string(), 0, 0));
}

}  // namespace
