/*
 * Checks the screens that tell a player about the career: fame, yearly statistics, the club's
 * schedule and roster, and the farewell with its typed dialog. The tests change the career through
 * the managers of User and then open the screen, or open it again, to compare its texts with that
 * data. Lists are read by row name, where the number after Item is the position in the data. The
 * dialog test calls the TalkDialog component directly and depends on how much game time passes
 * between its checks.
 */
#include "engine/ui/Widgets.h"
#include "game/career/GameTime.h"
#include "game/career/User.h"
#include "game/career/club/UserClubManager.h"
#include "game/career/player/UserAbilityManager.h"
#include "game/career/statistics/UserStatisticsManager.h"
#include "game/competition/calendar/BattleMiniData.h"
#include "game/competition/clubs/Club.h"
#include "game/config/TimeStamp.h"
#include "support/AppTest.h"
#include "ui/screens/club/ClubPlayerListAdapter.h"
#include "ui/screens/club/MatchInfoListAdapter.h"
#include "ui/screens/profile/PersonalSummaryListAdapter.h"
#include "ui/screens/retirement/TalkDialog.h"

using namespace engine;

namespace {

class ProfileTest : public AppTest {
protected:
    // The old showing gets half a second to go away before the next, so the checks that follow
    // read what a new opening builds from the career as it is now.
    void Reopen(const std::string& id) {
        ClosePanel(id);
        Game->Wait(0.5);
        Open(id);
    }

    // Three years: a lower league, then the top league with its playoffs, then no game yet.
    static void WriteRecords() {
        // The numbers are chosen so that each sum can be told apart: 40 of 120 gives 0.33, the top
        // league has 150 games, and its playoffs add 7 games with 2 of 4, which is 0.5.
        auto& books = *User::Instance().StatisticsManager;
        books.NormalLeagueGameDataManager.AddRecord(2023, 101101,
                                                    {.PlayingCount = 40, .AB = 120, .H = 40, .Lid = 1022});
        books.NormalLeagueGameDataManager.AddRecord(2024, 101201,
                                                    {.PlayingCount = 150, .AB = 600, .H = 150, .Lid = 2001});
        books.MLBWorldGameDataManager.AddRecord(
            2024, 101201, {.PlayingCount = 7, .AB = 4, .H = 2, .LeaguePhaseType = 1, .Lid = 2001});
        // Moving the clock to 2025 makes the current season one without a record, so it heads the
        // summary with zeros above the two recorded years.
        GameTime::SetTime(TimeStamp::GetUnixTime("20250401"));
    }
};

TEST_F(ProfileTest, FameIsTheLevelWhoseBandHoldsTheFansAndTheShareOfThatBand) {
    EnterCareer();
    // Rows sit on the edges of the bands. 500 fans start a level with an empty bar, and 1500 fill
    // half of it, so that band is 2000 fans wide. At the top level the bar stays full, even for
    // the largest int.
    for (const auto& [fans, level, share] : {std::tuple{0, "Unknown", 0.f},
                                             {500, "Local Name", 0.f},
                                             {1500, "Local Name", 0.5f},
                                             {4000000, "Living Legend", 1.f},
                                             {std::numeric_limits<int>::max(), "Living Legend", 1.f}}) {
        User::Instance().SetFans(fans);
        Reopen("UserUI");
        EXPECT_EQ(TextAt("prestigeText"), level);
        EXPECT_NEAR(Part<Image>("UserUI", "Progress").FillAmount(), share, 0.001) << fans;
    }
}

TEST_F(ProfileTest, TheSummaryKeepsTheTopLeagueAndItsPlayoffsApart) {
    EnterCareer("league 2001");
    WriteRecords();
    Open("PersonalSummaryUI");
    Look("PersonalSummaryUI");
    EXPECT_EQ(TextAt("top/PersonalSummaryTitleItem/YearText"), "2025 Season");
    EXPECT_EQ(TextAt("top/BA/TextBA"), "0");
    // The first page adds both books of a year together: 150 league games and 7 playoff games make
    // 157.
    EXPECT_EQ(TextAt("Item0/UpCount/TextGame"), "157");
    EXPECT_EQ(TextAt("Item1/BA/TextBA"), "0.33");

    Tap("MLB");
    EXPECT_EQ(TextAt("top/UpCount/TextGame"), "150");
    // The playoff year is the only one in the top league, so it takes the head and no row is left
    // below it.
    EXPECT_EQ(TextAt("Item0/UpCount/TextGame"), "");
    Tap("World");
    Look("PersonalSummaryUI-playoffs");
    EXPECT_EQ(TextAt("top/BA/TextBA"), "0.5");

    // Once the player has no club the playoffs are no longer offered, while the lower league's
    // year can still be opened.
    User::Instance().ClubManager->ClearClub();
    Reopen("PersonalSummaryUI");
    EXPECT_FALSE(ShowsText("Playoffs"));
    Tap("Normal");
    EXPECT_EQ(TextAt("top/UpCount/TextGame"), "40");

    // Only the ordinary league book is emptied; the playoff book keeps its record. The first page
    // must still head with the current year, and the ordinary page must show no year at all.
    User::Instance().StatisticsManager->NormalLeagueGameDataManager = {};
    Reopen("PersonalSummaryUI");
    EXPECT_EQ(TextAt("top/PersonalSummaryTitleItem/YearText"), "2025 Season");
    Tap("Normal");
    Look("PersonalSummaryUI-empty");
    EXPECT_FALSE(ShowsText("Season"));
}

TEST_F(ProfileTest, TheScheduleOpensAtTheLastGamePlayedAndEmptiesWithItsFixtures) {
    EnterCareer("advances 5");
    const auto course = *User::Instance().ClubManager->Club->GetSeasonCourse();
    // Games are played from the front of the course here, so the count of finished ones is also
    // the index of the first open fixture, and the last result sits one before it.
    const auto played = std::ranges::count(course, BattleState::BATTLE_END, &BattleMiniData::State);
    // The checks below go back two rows from the count, so the test stops here if too few games
    // were played.
    ASSERT_GT(played, 2);
    // Each round ends by scrolling away to row 20. The second opening must therefore find its way
    // back to the last result and not keep the old position.
    for (int showing = 0; showing < 2; ++showing) {
        Reopen("ClubUI");
        const auto last = "Item" + std::to_string(played - 1);
        EXPECT_EQ(TextAt(last + "/HomeTeamScore"), std::to_string(course.at(played - 1)->HomeGoal));
        EXPECT_EQ(TextAt("Item" + std::to_string(played - 2) + "/DateText"), "");
        EXPECT_EQ(TextAt("Item" + std::to_string(played) + "/VS"), "VS");
        Part<MatchInfoListAdapter>("ClubUI", "matchList").ScrollTo(20);
    }
    // An empty list must also clear the rows that are already on screen.
    Part<MatchInfoListAdapter>("ClubUI", "matchList").SetData({});
    Game->Wait(0.1);
    EXPECT_EQ(TextAt("DateText"), "");
}

TEST_F(ProfileTest, TheScheduleOfALeagueJoinedInMidSeasonOpensAtThePresent) {
    EnterCareer("date 2023/05/20, league 2001, advances 2");
    Open("ClubUI");
    const auto rows = Part<MatchInfoListAdapter>("ClubUI", "matchList").Visible<MatchInfoViewsHolder>();
    const auto course = *User::Instance().ClubManager->Club->GetSeasonCourse();
    // The club's early fixtures were never played by this career and keep their first state.
    // Counting finished games, as the test before does, would point at the wrong row, so the
    // visible rows are matched by their index instead.
    ASSERT_EQ(course.front()->State, BattleState::INIT);
    EXPECT_EQ(course.at(rows.at(0)->ItemIndex())->State, BattleState::BATTLE_END);
    EXPECT_EQ(course.at(rows.at(1)->ItemIndex())->State, BattleState::INIT);
}

TEST_F(ProfileTest, TheRosterIsTheNewClubsAfterATransfer) {
    EnterCareer("name <b>Ty</b>");
    const auto clubs = User::Instance().ClubManager;
    // The name is copied before the transfer, because the roster it comes from is no longer the
    // club's afterwards.
    const auto oldTeammate = clubs->Club->Players.front()->Name();
    Open("ClubPlayerUI");
    EXPECT_TRUE(ShowsText(oldTeammate));

    clubs->ClearClub();
    clubs->GiveClub(101103);
    Reopen("ClubPlayerUI");
    EXPECT_FALSE(ShowsText(oldTeammate));
    EXPECT_TRUE(ShowsText(clubs->Club->Players.front()->Name()));
    // The texts above cover one player of each club; this compares the whole list handed to the
    // adapter with the new roster.
    EXPECT_EQ(Part<ClubPlayerListAdapter>("ClubPlayerUI", "roster").Data(), clubs->Club->Players);
}

TEST_F(ProfileTest, TheFarewellNamesTheBestAbilitiesAndCopesWithNoClubToName) {
    EnterCareer("position 1, released");
    const auto abilities = User::Instance().AbilityManager;
    // Four abilities are raised and the farewell names three, so the one at level 70 drops out.
    // Two share level 90, which makes the order among equals matter as well.
    for (const auto& [id, level] : {std::pair{28, 90}, {2, 90}, {8, 80}, {1, 70}})
        abilities->DevUpAbilityToLevel(id, level);
    Open("RetireUI");
    // The story needs time to be told before the tap. After the second opening the tap comes at
    // once, and the line about skills is still empty.
    Game->Wait(30);
    Tap("BgBtn");
    EXPECT_EQ(TextAt("skillsText"),
              "Known for Power, Gap Hitting, Fielding. The fans will remember you as the Slugger.");
    EXPECT_EQ(TextAt("mostLastingClubText"), "None");

    Reopen("RetireUI");
    Tap("BgBtn");
    EXPECT_EQ(TextAt("skillsText"), "");
}

TEST_F(ProfileTest, PagesAreTypedInTurnAndANewStoryEndsTheOldOneEvenInItsPause) {
    EnterCareer();
    Open("RetireUI");
    auto& dialog = Part<UI::Components::TalkDialog>("RetireUI", "TalkDialog");
    // Forty letters make the pace readable: about 20 stand after one second, so the page is full
    // after two.
    const std::string page(40, 'a');
    int endings = 0;
    // The old story would add 100 and the new one adds 1. A final count of 1 thus proves both that
    // the new ending ran once and that the old one did not run.
    dialog.ShowText({page, "old"}, 0.5f, [&] { endings += 100; });
    Game->Wait(1);
    EXPECT_NEAR(Part<Text>("RetireUI", "TalkDialog/ContentText").GetText().size(), 20, 1);
    Game->Wait(1.5);
    EXPECT_EQ(TextAt("ContentText"), page);

    // At 2.5 seconds the first page is complete and still standing, so the new story starts during
    // the pause before the next page.
    dialog.ShowText({page, "last"}, 0.5f, [&] { ++endings; });
    // The two waits enclose the turn of the page: at 2.9 seconds the first page is still up, and
    // by 3.4 the short second one is typed and the ending has run.
    Game->Wait(2.9);
    EXPECT_EQ(TextAt("ContentText"), page);
    EXPECT_EQ(endings, 0);
    Game->Wait(0.5);
    EXPECT_EQ(TextAt("ContentText"), "last");
    EXPECT_EQ(endings, 1);
}

}  // namespace
