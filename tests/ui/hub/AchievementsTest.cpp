/*
 * Checks the achievement list, its marks for new entries and the unlock toasts. The list is
 * measured through its adapter, since rows out of view count too, while texts are read from the
 * screen. Counts from AchievementManager supply the expected sizes.
 */
#include <gmock/gmock.h>

#include "game/career/achievements/AchievementManager.h"
#include "support/AppTest.h"
#include "ui/screens/achievements/AchievementUI.h"

namespace {

using AchievementsTest = AppTest;

TEST_F(AchievementsTest, HeadersFoldTheirOwnRowsAndAreRemembered) {
    EnterCareer();
    Open("AchievementUI", AchievementProperties());
    const auto& list = Panel<AchievementUI>("AchievementUI").Child<AchievementListAdapter>("achievementList");
    const int all = list.ItemCount();
    const int milestones = AchievementManager::Instance().GetCountByType(1, 101);
    const int challenges = AchievementManager::Instance().GetCountByType(1, 102);

    Tap("Item0");
    // With the first group folded, the next header has moved up to Item1.
    Tap("Item1");
    // Folding hides a group's rows but keeps its header, so only the two row counts are
    // subtracted.
    EXPECT_EQ(list.ItemCount(), all - milestones - challenges);
    EXPECT_TRUE(TextAt("Item2/TypeText").starts_with("Abilities"));

    Tap("SystemToggle");
    Tap("PlayerToggle");
    Tap("Item0");
    // After a change of tabs, one tap unfolds the first group while the second is still folded, so
    // the folds were remembered.
    EXPECT_EQ(list.ItemCount(), all - challenges);
    EXPECT_EQ(TextAt("Item1/NameText"), "In the Lineup");
}

// While the hub waits, the list of the player's achievements is filled, to be drawn ahead.
TEST_F(AchievementsTest, ThePlayersAchievementsAreFilledAheadWhileTheHubWaits) {
    EnterCareer();
    Game->OpenHub();
    Play("wait 6");
    EXPECT_THAT(TextsDrawnAhead(), testing::Contains("In the Lineup"));
}

TEST_F(AchievementsTest, NewMarksLastForOneVisit) {
    EnterCareer("advances 12");
    Game->OpenHub();
    // Held by reference across the visit to see the same dot go out once the list has been closed.
    const auto& dot = Panel<engine::Screen>("MainUI").Child("Shortcuts/achievementBtn/achievementRedPoint");
    EXPECT_TRUE(dot.IsActiveSelf());
    Tap("achievementBtn");
    EXPECT_EQ(TextAt("Item1/New/Text"), "NEW");
    Look("AchievementUI");
    Tap("cancelBtn");
    EXPECT_FALSE(dot.IsActiveSelf());
    Tap("achievementBtn");
    EXPECT_EQ(TextAt("Item1/New/Text"), "");
    // The row is still in its place; only its mark is gone.
    EXPECT_EQ(TextAt("Item1/DesText"), "Start a game. (1/1)");
}

TEST_F(AchievementsTest, ToastsFollowOneAnother) {
    EnterCareer();
    Game->OpenHub();
    // Filled before the panel opens, which shows the entries in this order.
    AchievementManager::Instance().PopList = {101000, 101003};
    Open("AchievementPopUI");
    EXPECT_TRUE(ShowsText("Unlocked: In the Lineup"));
    Look("AchievementPopUI");
    Game->Wait(3.5);
    EXPECT_TRUE(ShowsText("Unlocked: Dream Debut"));
    EXPECT_FALSE(ShowsText("Unlocked: In the Lineup"));
    // After 6.5 seconds in all, both toasts are over and the panel has closed itself.
    Game->Wait(3);
    EXPECT_FALSE(Shows("AchievementPopUI"));
}

}  // namespace
