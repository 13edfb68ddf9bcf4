/*
 * Opens the standings, the leaderboard and the schedule on a career advanced to a chosen point,
 * and compares their rows with what the league model says. Some tests read the visible texts by
 * the end of their path, others ask what was drawn ahead of an opening. The expected values are
 * mostly computed from the user's league at run time, so they follow the simulated results.
 */
#include <gmock/gmock.h>

#include "game/career/User.h"
#include "game/career/club/UserClubManager.h"
#include "game/competition/clubs/Club.h"
#include "game/competition/leagues/League.h"
#include "game/competition/leagues/LeagueManager.h"
#include "game/competition/leagues/Season.h"
#include "game/config/ConfigManger.h"
#include "game/config/tables/ClubConfig.h"
#include "game/panels/ChainProperties.h"
#include "support/AppTest.h"
#include "ui/screens/league/ClubLeagueRankProperties.h"
#include "ui/screens/league/LeagueClubRankListAdapter.h"
#include "ui/screens/league/LeaguePlayerRankListAdapter.h"
#include "ui/screens/league/NextMatchListAdapter.h"
#include "ui/screens/league/Standings.h"

using namespace engine;

namespace {

class LeagueTablesTest : public AppTest {
protected:
    // Looks the league up through the user's club manager on each call, so a career has to be
    // entered first.
    static League& UsersLeague() { return *User::Instance().ClubManager->GetLeague(); }

    // The suffix takes in the home and the away side alike, in the order in which Sight lists the
    // texts.
    static std::vector<std::string> ClubsShown() {
        std::vector<std::string> names;
        for (const auto& text : Sight::Take().Texts) {
            if (text.Path.ends_with("TeamName")) names.push_back(text.Content);
        }
        return names;
    }

    // Gives the first round label that Sight lists, or an empty string when none is shown.
    static std::string FirstRoundShown() {
        for (const auto& text : Sight::Take().Texts) {
            if (text.Path.ends_with("/RoundText")) return text.Content;
        }
        return {};
    }
};

TEST_F(LeagueTablesTest, TheBigLeagueHasSixDivisionsEachBehindItsOwnLeader) {
    EnterCareer("league 2001, advances 8");
    const StandingsLines lines = MakeStandings(UsersLeague());
    ASSERT_EQ(lines.size(), 36u);
    std::vector<int> titles;
    // Thirty-six lines make six blocks of a title and five clubs, so titles stand at 0, 6, 12 and
    // so on, the leader one line below and the last club five below. std::get throws if a line is
    // of the other kind.
    for (std::size_t block = 0; block < lines.size(); block += 6) {
        titles.push_back(std::get<LeagueClubRankTitleModel>(lines[block]).titleId);
        const auto& first = std::get<LeagueClubRankItemModel>(lines[block + 1]);
        const auto& last = std::get<LeagueClubRankItemModel>(lines[block + 5]);
        EXPECT_EQ(first.Score, 0);
        // Score holds the wins a club is behind its own division's leader: with 6 wins against 2,
        // the last club shows 4 and the leader 0.
        EXPECT_EQ(last.Score, first.WinCount - last.WinCount);
    }
    EXPECT_THAT(titles, testing::ElementsAre(1, 2, 3, 11, 12, 13));

    // Row 6 is where the second division's title falls, since each block takes six rows.
    Open("FullScreenLeagueRankUI", LeagueRankProperties(2001));
    EXPECT_EQ(TextAt("Item0/Area") + TextAt("Item6/Name"), "ALMID");
    // The same row object now heads a league without divisions.
    Open("FullScreenLeagueRankUI", LeagueRankProperties(1022));
    // The area is joined in to prove that the reused row has dropped its old one; a leftover would
    // stand before "Club".
    EXPECT_EQ(TextAt("Item0/Area") + TextAt("Item0/Name"), "Club");
}

TEST_F(LeagueTablesTest, AnEmptyRankingIsItsTitleAlone) {
    EnterCareer();
    // With the season's clubs gone only the title row may remain, and no club name may be left in
    // a row.
    UsersLeague().NowSeason->ClubList.clear();
    Open("LeagueRankUI", ClubLeagueRankProperties(UsersLeague().Lid));
    EXPECT_EQ(TextAt("Item0/Name"), "Club");
    EXPECT_EQ(TextAt("ClubName"), "");
}

TEST_F(LeagueTablesTest, TheScheduleOpensAtTheComingRoundOfTheUsersLeague) {
    EnterCareer("advances 6");
    // The coming round is one past those already played: after six rounds it is "Round 7".
    const std::string coming = "Round " + std::to_string(User::Instance().GetHadBattleRoundNum() + 1);
    Open("NextMatchUI");
    EXPECT_EQ(FirstRoundShown(), coming);

    // The step leads to another league, which opens at its own first round. Opening the schedule
    // afresh must return to the user's league and not to the one last looked at.
    Tap("NextMatchUI/preBtn");
    EXPECT_EQ(TextAt("titleText"), "Crown League");
    EXPECT_EQ(FirstRoundShown(), "Round 1");
    Tap("NextMatchUI/closeBtn");
    Open("NextMatchUI");
    EXPECT_EQ(TextAt("titleText"), UsersLeague().GetName());
    EXPECT_EQ(FirstRoundShown(), coming);
}

// While the club's screen waits, the schedule is filled at the coming round, the standings with every club and the
// leaderboard with the leaders in runs, to be drawn ahead; the schedule then opens there.
TEST_F(LeagueTablesTest, TheTablesThatTheClubsScreenOpensAreFilledAheadWhileItWaits) {
    EnterCareer("advances 6");
    const std::string coming = "Round " + std::to_string(User::Instance().GetHadBattleRoundNum() + 1);
    Open("ClubUI");
    Play("wait 6");
    EXPECT_THAT(TextsDrawnAhead(), testing::Contains(coming));
    // Neither this panel nor the leaderboard has been opened here, so the rows counted can only
    // come from filling them ahead.
    const auto& standings = Part<LeagueClubRankListAdapter>("LeagueRankUI", "listAdapter");
    EXPECT_EQ(standings.ItemCount(), static_cast<int>(MakeStandings(UsersLeague()).size()));
    const auto& leaders = Part<LeaguePlayerRankListAdapter>("LeagueRankDataUI", "listAdapter");
    // Type 1 is the ranking that the leaderboard shows as runs.
    EXPECT_EQ(leaders.ItemCount(), static_cast<int>(UsersLeague().GetPlayerRankList(1, 100)->size()));
    Tap("ClubUI/matchBtn");
    EXPECT_EQ(FirstRoundShown(), coming);
}

// While the schedule stands still, the leagues a step before and after it are filled in hidden lists, whose pictures
// and texts are drawn ahead; a step then shows the games that were drawn ahead.
TEST_F(LeagueTablesTest, TheLeaguesAStepAwayAreDrawnAheadWhileTheScheduleStandsStill) {
    EnterCareer("advances 6");
    // The schedule is closed and opened again for each arrow, so both steps start from the user's
    // league.
    for (const char* arrow : {"NextMatchUI/preBtn", "NextMatchUI/nextBtn"}) {
        Open("NextMatchUI");
        const auto users = ClubsShown();
        Play("wait 2");
        // Taken before the tap, so that the names found in it cannot come from the step itself.
        const auto ahead = TextsDrawnAhead();
        Tap(arrow);
        const auto shown = ClubsShown();
        ASSERT_FALSE(shown.empty());
        EXPECT_NE(shown, users);
        for (const auto& name : shown) EXPECT_THAT(ahead, testing::Contains(name)) << arrow;
        // Once it closes, the league a step further is no longer drawn ahead.
        const auto& leagues = LeagueManager::Instance();
        const int here = leagues.GetLeagueIndex(UsersLeague().Lid);
        // After the tap the screen stands one league away, so its next neighbour in that direction
        // lies two steps from the user's league. That one must be drawn ahead while the schedule
        // is open and dropped when it closes.
        const int further = std::string(arrow).ends_with("preBtn")
                                ? leagues.GetPreLeagueIndex(leagues.GetPreLeagueIndex(here))
                                : leagues.GetNextLeagueIndex(leagues.GetNextLeagueIndex(here));
        const std::string club =
            FindConfig<ClubConfig>(leagues.GetLeagueByIndex(further)->NowSeason->ClubList.at(0)->Id)->name();
        EXPECT_THAT(TextsDrawnAhead(), testing::Contains(club));
        Tap("NextMatchUI/closeBtn");
        EXPECT_THAT(TextsDrawnAhead(), testing::Not(testing::Contains(club)));
    }
}

// A leaderboard opened for a league without one stays empty, rather than showing the user's league's.
TEST_F(LeagueTablesTest, ALeaderboardOfNoLeagueIsEmpty) {
    EnterCareer("advances 6");
    Open("LeagueRankDataUI", ClubLeagueRankDataProperties(0));
    EXPECT_EQ(TextAt("Item0/Value"), "");
}

TEST_F(LeagueTablesTest, TheScheduleFollowsThePlayoffs) {
    EnterCareer("league 2001, before LeagueMLBPlayoffRiseResultUI, advances 3");
    Open("NextMatchUI");
    // In the playoffs the expected round is the next course's own RoundName, not the number of
    // rounds played plus one.
    EXPECT_TRUE(ShowsText("Round " + std::to_string(UsersLeague().GetNextCourse()->RoundName)));
    Look("NextMatchUI-playoffs");
    Open("LeagueRankUI", ClubLeagueRankProperties(2001));
    Look("LeagueRankUI-full-season");
}

TEST_F(LeagueTablesTest, TheLeadersAlwaysOpenOnRuns) {
    EnterCareer("advances 6");
    // Reads the leader's count afresh at each call; at(0) throws on an empty ranking, so some
    // games must have been played.
    const auto best = [](int type) { return std::to_string(UsersLeague().GetPlayerRankList(type, 1)->at(0).Count); };
    Open("LeagueRankDataUI", ClubLeagueRankDataProperties(UsersLeague().Lid));
    Tap("KToggle");
    EXPECT_EQ(TextAt("textRankTypeDes"), "Strikeouts");
    EXPECT_EQ(TextAt("Item0/Value"), best(14));

    Tap("LeagueRankDataUI/closeBtn");
    // Opened again with the same properties, the leaderboard must be back on runs (type 1) rather
    // than keep the strikeouts (type 14) chosen before.
    Open("LeagueRankDataUI", ClubLeagueRankDataProperties(UsersLeague().Lid));
    EXPECT_EQ(TextAt("textRankTypeDes"), "Runs");
    EXPECT_EQ(TextAt("Item0/Value"), best(1));
}

TEST_F(LeagueTablesTest, EveryTableOpensWithoutAClub) {
    EnterCareer("advances 6");
    // The league id is kept and the statistic added while the user still has a club, since both
    // are reached through it. The 99 runs are meant to put him in the first row, where his name
    // must show with "None" as his club.
    const int lid = UsersLeague().Lid;
    UsersLeague().AddStatistics(1, UsersLeague().GetNowSeasonId(), User::Instance().GetClubId(),
                                User::Instance().GetID(), 99);
    User::Instance().ClubManager->ClearClub();
    Open("NextMatchUI");
    Open("LeagueResultUI", LeagueResultProperties(lid, 1));
    Open("FullScreenLeagueRankUI", LeagueRankProperties(lid));
    Open("LeagueRankUI", ClubLeagueRankProperties(0));
    Open("LeagueRankDataUI", ClubLeagueRankDataProperties(lid));
    EXPECT_EQ(TextAt("Item0/PlayerName"), User::Instance().Name());
    EXPECT_EQ(TextAt("Item0/ClubName"), "None");
    Look("LeagueRankDataUI-no-club");
}

TEST_F(LeagueTablesTest, TheNextRoundsListFillsItself) {
    EnterCareer("advances 2");
    // The list is built on its own, outside the schedule panel and without properties. The Repeat
    // makes HomeTeamName, HomeTeamIcon, AwayTeamName and AwayTeamIcon in each row.
    auto& list = Template::Parse(R"(<ScrollView class="NextMatchListAdapter"><Template bind="rowTemplate">
        <Row h="60" bg="raised"><Text name="DateText"/>
          <Repeat each="Home Away"><Text name="{i}TeamName"/><Image name="{i}TeamIcon" size="40"/></Repeat>
        </Row></Template></ScrollView>)")
                     .Instantiate<NextMatchListAdapter>(nullptr);
    Game->Wait(0.1);
    ASSERT_EQ(list.ItemCount(), 10);
    // The list must begin at the user's next game, not at the start of the season.
    EXPECT_EQ(list.Data().front().Time, UsersLeague().GetNextCourse()->Time);
}

}  // namespace
