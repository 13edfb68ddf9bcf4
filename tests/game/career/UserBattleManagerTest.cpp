/*
 * Tests what the end of a match changes: the player's money, stamina and fans, the club's mood and
 * streaks, the match history, the yearly statistics and the honors. Most tests build a match with
 * a chosen outcome, pass it to EndBattle and then compare the separate books with each other. The
 * main distinction is between a match the player took part in and one he missed, because some
 * counters follow the club and others follow him. The last tests drive the statistics and honors
 * directly.
 */
#include "game/career/history/UserBattleManager.h"

#include "game/career/ModelTest.h"
#include "game/career/statistics/UserHonorManager.h"
#include "game/competition/leagues/LeaguePhase.h"
#include "game/competition/match/PlayerBattle.h"
#include "game/config/tables/HonorConfig.h"

namespace {

class MatchBookkeepingTest : public ModelTest {
protected:
    // The year in which a new career's matches are booked; the statistics are looked up by year
    // and club.
    static constexpr int Year = 2023;

    // A home match whose outcome the test writes itself.
    static std::shared_ptr<PlayerBattle> Match(int result, int state = BattlePlayerState::FIRST) {
        const auto league = Membership().GetLeague();
        // The opponent is the club with the next id, so that club has to exist for whichever club
        // the player has joined.
        const auto opponent = ClubManager::Instance().GetClub(Me().GetClubId() + 1);
        auto match =
            std::make_shared<PlayerLeagueBattle>(1, Membership().Club->shared_from_this(), opponent->shared_from_this(),
                                                 league->Lid, league->GetNowSeasonId(), 1);
        match->HomeClub->ResultType = result;
        // Negating turns a win into the other side's loss and leaves a draw as it is.
        match->AwayClub->ResultType = -result;
        match->GetUserPlayer()->state = state;
        return match;
    }

    // The club wins the match without the player, so the club's streaks grow while his own record
    // should not.
    static void SitOut(int reason) {
        const auto match = Match(BattleResultType::WIN, BattlePlayerState::NOT_PLAYING);
        match->GetUserPlayer()->NotPlayReason = reason;
        Matches().EndBattle(match);
    }
};

TEST_F(MatchBookkeepingTest, AGreatMatchReachesEveryBook) {
    Membership().ClubGoodFeeling = 90;
    const auto match = Match(BattleResultType::WIN);
    // A reference into the match: the values must be set before EndBattle reads them.
    auto& player = *match->GetUserPlayer();
    player.score = 9;
    player.mvp = true;
    player.goal = 3;
    player.yellowCard = 2;
    player.bonus = 70;
    player.AB = 5;
    Matches().EndBattle(match);

    EXPECT_EQ(Me().Money(), 70);
    EXPECT_EQ(Me().HP(), 200 - Model().GetBattleHPSpend());
    EXPECT_EQ(Me().AssignedExpCount(), 4);
    EXPECT_GT(Me().AssignedExp(), 0);
    EXPECT_GE(Me().Fans(), 37);
    EXPECT_EQ(Membership().ClubGoodFeeling, 95);
    EXPECT_TRUE(Me().HonorManager->RedPointNotice);

    // The books are checked after a reload, which proves that the values were stored and not just
    // kept in memory.
    Me().Save();
    Reload();
    EXPECT_TRUE(Matches().IsMvpInFirstBattle());
    EXPECT_TRUE(Matches().IsLastMvp(FirstClub));
    EXPECT_EQ(Statistics().TotalGoal, 3);
    EXPECT_EQ(Me().HonorManager->GetGainCount(), 1);
    const GameData year = Statistics().NormalLeagueGameDataManager.GetRecord(Year, FirstClub).value();
    // Two yellow cards are booked as one red card and no yellow ones, and three goals as one hat
    // trick.
    EXPECT_EQ(
        std::tuple(year.PlayingCount, year.HatTrickCount, year.RedCardCount, year.YellowCardCount, year.AB, year.Lid),
        std::tuple(1, 1, 1, 0, 5, 1022));
}

TEST_F(MatchBookkeepingTest, TheBenchMovesTheStreaksButNotTheBooks) {
    SitOut(Reason::NotPlayHurt);
    SitOut(Reason::NotPlayHurt);
    EXPECT_EQ(Me().HP(), 200);
    // Both matches count in the total and neither as played.
    EXPECT_EQ(std::pair(Matches().PlayingTimes, Matches().TotalPlayTimes), std::pair(0, 2));
    EXPECT_TRUE(Statistics().NormalLeagueGameDataManager.Years.empty());
    EXPECT_EQ(Membership().ContinuousWinCount, 2);

    // A draw ends the winning streak but continues the unbeaten one: two wins from the bench plus
    // this draw make 3.
    Matches().EndBattle(Match(BattleResultType::DRAW));
    EXPECT_EQ(Membership().ContinuousWinCount, 0);
    EXPECT_EQ(Statistics().ContinuousNoLose.count, 3);
    // The unbeaten streak belongs to a club, so the first win after the move starts again at 1.
    SignWith(OtherClub);
    Matches().EndBattle(Match(BattleResultType::WIN));
    EXPECT_EQ(Statistics().ContinuousNoLose.count, 1);
    Matches().EndBattle(Match(BattleResultType::LOSE));
    EXPECT_EQ(Statistics().ContinuousNoLose.count, 0);
    // Two wins missed on the bench and one for the new club: the player's absence does not keep a
    // win out of this counter.
    EXPECT_EQ(Statistics().WinCount, 3);

    const auto& book = Statistics().NormalLeagueGameDataManager;
    EXPECT_EQ(book.GetRecord(Year, OtherClub)->PlayingCount, 2);
    // The draw for FirstClub and the win and loss for OtherClub; the two missed matches are not in
    // the book.
    EXPECT_EQ(book.GetYearAllRecord(Year).PlayingCount, 3);
}

TEST_F(MatchBookkeepingTest, LosingHisPlaceTwiceInARowBringsTheCamp) {
    SitOut(Reason::NotPlayCompete);
    // The ban between two lost places breaks the row, so the third match brings no message and the
    // fourth, directly after another lost place, does.
    SitOut(Reason::NotPlayBan);
    SitOut(Reason::NotPlayCompete);
    EXPECT_EQ(CountMessages(MessageType::LOS_ANGELES_4AM), 0);
    SitOut(Reason::NotPlayCompete);
    EXPECT_EQ(CountMessages(MessageType::LOS_ANGELES_4AM), 1);
}

TEST_F(MatchBookkeepingTest, TheHistoryKeepsTheNewestHundred) {
    std::vector history(100, Played(5));
    // Marks the oldest match, which is last because the history runs from newest to oldest. Adding
    // one more must push out this one and no other.
    history.back().UserScore = 1;
    SetHistory(history);
    SitOut(Reason::NotPlayHurt);
    const auto kept = Matches().PackData().HistoryList;
    ASSERT_EQ(kept.size(), 100u);
    EXPECT_FALSE(kept.front().IsPlaying());
    EXPECT_EQ(kept.back().UserScore, 5);
}

TEST_F(MatchBookkeepingTest, FormSkipsOtherClubsButNotTheBench) {
    SetHistory({Played(8), Played(3, OtherClub), Played(9), Played(0), Played(9)});
    // 17 is 8 + 9. The 3 scored for OtherClub in between is left out and does not end the search.
    EXPECT_EQ(Matches().CheckBattleScore(FirstClub, 3, 8), 17);
    // With the minimum at 8.5 the result is 0, not the 9 that would still qualify.
    EXPECT_EQ(Matches().CheckBattleScore(FirstClub, 3, 8.5), 0);
    EXPECT_EQ(Matches().CheckBattleScore(FirstClub, 4, 0), 0);
    EXPECT_EQ(Matches().CheckBattleScore(OtherClub, 6, 0), 0);
    // The sum is divided by ten even if there are fewer matches: 8 + 9 + 0 + 9 = 26 gives 2.6.
    EXPECT_EQ(Matches().GetTenBattleScoreAve(Played(0).SeasonId, FirstClub), 2.6);
    // Three matches were played for FirstClub, but the one for OtherClub cuts off the older two.
    EXPECT_EQ(Matches().GetInClubPlayingCount(FirstClub, 20), 1);
}

TEST_F(MatchBookkeepingTest, PlayoffsHaveTheirOwnBookAndCountThisSeasonsWins) {
    constexpr int club = GameConst::MLB_START_CLUB_ID;
    SignWith(club);
    // The phase has to be set before the match ends, since it decides which book the match goes
    // to.
    Membership().GetLeague()->LeaguePhaseType = LeaguePhase::Top8;
    const auto win = Match(BattleResultType::WIN);
    Matches().EndBattle(win);
    EXPECT_TRUE(Statistics().NormalLeagueGameDataManager.Years.empty());
    EXPECT_EQ(Statistics().MLBWorldGameDataManager.GetYearAllRecord(Year).PlayingCount, 1);

    for (int game = 0; game < 3; ++game) {
        Matches().EndMLB8To4Battle(*win);
        Matches().EndMLB4To2Battle(*win);
    }
    // The same match is reused with an earlier season, so this must come after the loop. That
    // extra win must not carry the club past Top4.
    --win->SeasonId;
    Matches().EndMLB4To2Battle(*win);
    // A loss for the player's club is counted as a win for its opponent, club + 1.
    Matches().EndMLB4To2Battle(*Match(BattleResultType::LOSE));
    EXPECT_TRUE(Matches().ClubRiseToNextPhase(LeaguePhase::Top8, club));
    EXPECT_FALSE(Matches().ClubRiseToNextPhase(LeaguePhase::Top4, club));
    EXPECT_EQ(Matches().GetClubWinNum(LeaguePhase::Top4, club + 1), 1);
}

TEST_F(MatchBookkeepingTest, TheYearsSnapshotIsTakenOnce) {
    // The snapshot of this year already exists, so it still shows level 1 after the abilities have
    // risen to 9. A year later it is taken anew.
    Abilities().DevUpAbilityToLevel(0, 9);
    Statistics().YearLog();
    EXPECT_EQ(Statistics().NewYearLogData.AbilityList.at(0).Level, 1);
    GameTime::NowTime += GameConst::YEAR;
    Statistics().YearLog();
    EXPECT_EQ(Statistics().NewYearLogData.AbilityList, Abilities().GetAbilityList());
}

// An old log is split on loading: its abilities become the new snapshot and its goals go to the
// current club's book for the year. It is packed again with CTime 0 instead of 5.
TEST_F(MatchBookkeepingTest, AnOldYearlyLogMovesIntoTheBooks) {
    StatisticsSaveData old;
    old.YearLogData->GoalCount = 14;
    old.YearLogData->AbilityList = {{1, 33}};
    old.YearLogData->CTime = 5;
    Statistics().LoadData(old);
    EXPECT_EQ(Statistics().NewYearLogData.AbilityList.at(0).Level, 33);
    EXPECT_EQ(Statistics().NormalLeagueGameDataManager.GetRecord(Year, FirstClub)->GoalCount, 14);
    EXPECT_EQ(Statistics().PackData().YearLogData->CTime, 0);
}

TEST_F(MatchBookkeepingTest, HonorsCountOneLeagueOrAll) {
    Statistics().AddChampion(1022, 2);
    Statistics().AddChampion(2001, 1);
    Statistics().AddLeagueMvp(2001);
    // A Param of 0 asks for the sum over the leagues, here 2 + 1 = 3, and a league id for that
    // league alone.
    const auto count = [](int condition, int league) {
        HonorConfig honor;
        honor.ConditionType = condition;
        honor.Param = league;
        return Me().HonorManager->GetGainCount(honor);
    };
    EXPECT_EQ(count(HonorConditionType::LEAGUE_CHAMPION, 0), 3);
    EXPECT_EQ(count(HonorConditionType::LEAGUE_CHAMPION, 1022), 2);
    EXPECT_EQ(count(HonorConditionType::LEAGUE_MVP, 0), 1);
    EXPECT_EQ(count(HonorConditionType::LEAGUE_MVP, 1022), 0);
    EXPECT_EQ(count(HonorConditionType::VERSUS_LEAGUE_MVP, 0), 0);

    // A new honor is announced once. Id 0 and an honor that he already has post nothing.
    const auto announce = [](int id) {
        return Posted("MainUIRedPoint", [id] { Me().HonorManager->AddHonor(id); }).size();
    };
    EXPECT_EQ(announce(0), 0u);
    EXPECT_EQ(announce(HonorId::MVP), 1u);
    EXPECT_EQ(announce(HonorId::MVP), 0u);
}

}  // namespace
