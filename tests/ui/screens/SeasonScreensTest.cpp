/*
 * Opens the cards and panels shown around the end and start of a season and checks their texts,
 * their buttons and what they leave behind in the career. Most cards go through Visit, which opens
 * a panel with its properties, waits for it to settle, takes a picture and closes it by a named
 * button. Tests with more to say open the panel themselves. The break between seasons is set up
 * through the battle manager before its panel opens, since the countdown runs from the end time
 * stored there. The text helpers for averages and ratios are tested without a career.
 */
#include <gtest/gtest.h>

#include "engine/Preferences.h"
#include "game/career/GameTime.h"
#include "game/career/User.h"
#include "game/career/history/UserBattleManager.h"
#include "game/competition/clubs/Club.h"
#include "game/competition/leagues/League.h"
#include "game/competition/leagues/LeagueManager.h"
#include "game/competition/leagues/Season.h"
#include "game/config/TimeStamp.h"
#include "game/panels/ChainProperties.h"
#include "game/panels/SalaryAdjustmentProperties.h"
#include "game/save/RecordManager.h"
#include "support/AppTest.h"
#include "ui/screens/seasons/ClubSeasonEndUI.h"
#include "ui/screens/seasons/SeasonTexts.h"
#include "ui/widgets/seasons/AbilityGrowthLists.h"
#include "ui/widgets/utilities/DiamondPrice.h"

using namespace engine;

namespace {

class SeasonScreensTest : public AppTest {
protected:
    static League& MyLeague() { return *LeagueManager::Instance().GetUserInLeague(); }
    // Opens the panel, looks at it once it has come to rest, and leaves by its button.
    template <class... Properties>
    void Visit(const std::string& id, const std::string& state, const std::string& button, Properties... properties) {
        // The state is added to the picture's name, so two visits to one panel, such as a target
        // met and a target missed, do not share a picture.
        Open(id, std::move(properties)...);
        Game->Wait(2);
        Look(id + state);
        Tap(button);
        EXPECT_FALSE(Shows(id)) << id;
    }

    void OpenBreak(int seconds, int afterSeason) {
        // One reading of the clock serves both the stored end time and the panel's properties, so
        // the two cannot disagree by a second.
        const std::int64_t now = TimeStamp::GetServerTime();
        User::Instance().BattleManager->SeasonCdEndTime = now + seconds;
        User::Instance().BattleManager->SeasonEndRoundId = afterSeason;
        Open("SeasonCdUI", SeasonCdUIProperties(now));
    }
};

TEST(SeasonTextsTest, WritesAveragesAndRatios) {
    // An average is rounded to two decimals and a second zero is dropped: 2 of 7 is 0.2857 and
    // reads 0.29, 3 of 10 reads 0.3. No hits in 7 attempts gives 0.0, while no attempts at all
    // gives a bare 0, which also keeps the division from being made with zero.
    const std::tuple<int, int, const char*> averages[] = {
        {0, 0, "0"}, {10, 10, "1.0"}, {0, 7, "0.0"}, {3, 10, "0.3"}, {2, 7, "0.29"}};
    for (const auto& [hits, atBats, text] : averages) EXPECT_EQ(SeasonTexts::BattingAverage(hits, atBats), text);
    // Two of three games are 66.7 percent, rounded up to 67. Without games the ratio is 0% instead
    // of a division by zero.
    EXPECT_EQ(ClubSeasonEndUI::GetWinRatio(2, 0, 1), "67%");
    EXPECT_EQ(ClubSeasonEndUI::GetWinRatio(0, 0, 0), "0%");
}

TEST_F(SeasonScreensTest, ReviewsASeasonWithoutGamesGrowthOrChampion) {
    EnterCareer();
    Open("SeasonEndUI", SeasonEndProperties(1001, MyLeague().NowSeason->GetBeginYear()));
    // Every image below the list is collected, including frames and icons, so the loop picks the
    // bars by name.
    const auto rows = Scene::FindComponent<AbilityExpListAdapter>()->GetObject().GetComponentsInChildren<Image>();
    int bars = 0;
    for (const auto& image : rows) {
        if (image->GetObject().Name() != "Progress") continue;
        ++bars;
        EXPECT_EQ(image->FillAmount(), 0);
    }
    // The count guards the loop above, which would pass without checking anything if no bar
    // carried that name.
    EXPECT_EQ(bars, 12);
    EXPECT_EQ(TextAt("AddLevelText"), "+0");
    Tap("closeBtn");

    Open("ClubSeasonEndUI", ClubSeasonEndProperties(MyLeague().Lid, User::Instance().GetClubId()));
    EXPECT_EQ(TextAt("winRatioText"), "0%");
    Tap("closeBtn");

    Open("LeagueSeasonEndUI", LeagueSeasonEndProperties(MyLeague().Lid));
    // A season without a champion writes None in place of the names.
    EXPECT_EQ(TextAt("clubNameText"), "None");
    EXPECT_EQ(TextAt("mvpPlayerClub"), "(None)");
    EXPECT_EQ(Preferences::GetInt("Stage_Pass"), 1);
}

TEST_F(SeasonScreensTest, ReviewsAPlayedSeason) {
    EnterCareer("name Maximiliano Featherstone VIII, seasons 1");
    Season& season = *MyLeague().NowSeason;
    // A save does not keep the champions.
    season.Champion = season.ClubList.front().get();
    // The season has to be the finished one with its champion filled in before the panels open,
    // because they read it from the league when they are built.
    Visit("SeasonEndUI", "", "closeBtn", SeasonEndProperties(1001, season.GetBeginYear()));
    Visit("ClubSeasonEndUI", "", "closeBtn", ClubSeasonEndProperties(MyLeague().Lid, User::Instance().GetClubId()));

    Open("LeagueSeasonEndUI", LeagueSeasonEndProperties(MyLeague().Lid));
    EXPECT_EQ(TextAt("clubNameText"), season.Champion->Name);
    Look("LeagueSeasonEndUI");
}

TEST_F(SeasonScreensTest, EveryCardFitsAndCloses) {
    EnterCareer("name Maximilian Wolf");
    Game->OpenHub();
    const std::string target = "Finish in the top 10";
    Visit("SeasonBeginUI", "", "btn", SeasonBeginProperties(1));
    Visit("SeasonBeginUI", "-winter", "btn", SeasonBeginProperties(0));
    Visit("ClubTargetResultUI", "", "closeBtn", ClubTargetResultProperties(true, target, 125000));
    Visit("ClubTargetResultUI", "-missed", "closeBtn", ClubTargetResultProperties(false, target, 0));
    Visit("ClubLevelChangeUI", "", "closeBtn", ClubLevelChangeProperties(true, 1021, 50000));
    Visit("ClubLevelChangeUI", "-down", "closeBtn", ClubLevelChangeProperties(false, 1022, 0));
    Visit("SalaryAdjustmentUI", "", "confirmBtn", SalaryAdjustmentProperties(124, 13, 5, 1000000, 1250000));
    Visit("PopupCongratulation", "", "DiamondBtn", PopupCongratulationProperties());
    Visit("WorldHonorNoticeUI", "", "closeBtn",
          WorldHonorNoticeProperties(1, true, {"Ana Reyes", "Maximilian Wolf", "Teo Marsh"}));
    Visit("WorldHonorRewardUI", "", "closeBtn", WorldHonorRewardProperties(1, true, 10120101));

    // The refusal comes first: it must leave the flag unset, and once the second visit has set it,
    // that could no longer be seen.
    Visit("EvaluateUI", "", "refuseBtn", EvaluateProperties(1));
    EXPECT_FALSE(RecordManager::Instance().IsEvaluated());
    Visit("EvaluateUI", "", "evaluateBtn", EvaluateProperties(2));
    EXPECT_TRUE(RecordManager::Instance().IsEvaluated());

    // Closing this offer leads on to the shop, unlike the cards above, which are simply gone.
    Visit("HotShopUI", "", "closeBtn");
    EXPECT_TRUE(Shows("ShopUI"));
}

TEST_F(SeasonScreensTest, TheCoachSaysOneLineOrTwoBeforeTheTarget) {
    EnterCareer("name Casey");
    // The second meeting shows that nothing of the first is left over.
    for (const auto& [row, lines] : {std::pair{1, 2}, std::pair{3, 1}}) {
        Open("ClubTargetUI", ClubTargetProperties(row, "Win the league"));
        Game->Wait(1);
        Look("ClubTargetUI");
        // Row 1 has two lines and row 3 has one. Each tap takes the coach one step further, and
        // the target must stay hidden until the tap after the last line.
        for (int line = 1; line <= lines; ++line) {
            EXPECT_TRUE(ShowsText("Click to continue"));
            EXPECT_FALSE(ShowsText("Win the league"));
            Tap("hidden");
            Game->Wait(3);
            // The player's name is on screen after the first tap, for either row, and gone after
            // the second.
            EXPECT_EQ(ShowsText("Casey"), line == 1);
        }
        EXPECT_EQ(TextAt("targetText"), "Win the league");
        // The close button has taken the place of the hint, which would show through it while it fades in.
        EXPECT_FALSE(ShowsText("Click to continue"));
        Look("ClubTargetUI-target");
        Tap("ClubTargetUI/closeBtn");
        EXPECT_FALSE(Shows("ClubTargetUI"));
    }
}

TEST_F(SeasonScreensTest, TheBreakCountsDownAndCanBeSkipped) {
    EnterCareer();
    // A break of five seconds runs out within the test. The clock then stands at zero, written
    // without padding, and skipping is free; the skip clears the stored end time.
    OpenBreak(5, 1);
    Look("SeasonCdUI");
    Tap("showListBtn");
    Look("SeasonCdListUI");
    Tap("ConfirmBtn");
    Game->Wait(5);
    EXPECT_EQ(TextAt("cdTimeText"), "0:0:0");
    Tap("freeSkipBtn");
    EXPECT_EQ(User::Instance().BattleManager->SeasonCdEndTime, 0);

    const int seasonWithoutRow = 99;
    // The balance is read before the panel opens, so the difference holds nothing but the price of
    // the skip.
    const int before = DiamondPrice::Balance();
    OpenBreak(145, seasonWithoutRow);
    Look("SeasonCdUI-diamonds");
    Tap("diamondBtn");
    Game->Wait(1);
    // With 145 seconds set, the skip costs 2 diamonds. Paying ends the break at once and closes
    // the panel, with no further step to confirm.
    EXPECT_EQ(DiamondPrice::Balance(), before - 2);
    EXPECT_EQ(User::Instance().BattleManager->SeasonCdEndTime, 0);
    EXPECT_FALSE(Shows("SeasonCdUI"));
}

}  // namespace
