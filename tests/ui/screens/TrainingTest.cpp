/*
 * Checks training: routine levels, personal trainers, skill courses, and speeding up or doubling a
 * course. The tests put the train manager into the state they need, open the panel so that it
 * draws that state, then tap and compare the texts with the manager, the money and the diamonds.
 * Only one course can be in training at a time, and several tests rest on that slot being taken or
 * free. The last two count an event that stands for the next step in the chain of panels, which
 * must come exactly once.
 */
#include <gmock/gmock.h>

#include "engine/ui/Widgets.h"
#include "engine/ui/list/RecyclingList.h"
#include "framework/client/EventManager.h"
#include "game/career/GameTime.h"
#include "game/career/User.h"
#include "game/career/player/UserAbilityManager.h"
#include "game/career/training/SkillTrain.h"
#include "game/career/training/UserTrainManager.h"
#include "game/config/ConfigManger.h"
#include "game/config/TimeStamp.h"
#include "game/config/tables/SkillTrainConfig.h"
#include "support/AppTest.h"
#include "ui/widgets/utilities/DiamondPrice.h"

using namespace engine;

namespace {

constexpr int TeeWork = 101;
constexpr int UpperDeckSwing = 302;  // 40 diamonds, from Power 80

class TrainingTest : public AppTest {
protected:
    static UserTrainManager& Training() { return *User::Instance().TrainManager; }

    // The button's state is read from the panel as drawn, so the panel must have been opened since
    // the last change made through the manager.
    static bool CanRemoveFromFirstRoutine() {
        return Panel<Screen>("TrainUI").Child<Button>("container/Routine1/delBtn").IsInteractable();
    }

    // Up to the offer to double a finished course. It costs 50 diamonds.
    void FinishCourseAtOnce() {
        // The speed-up acts on the course in training, so the course has to begin first.
        Training().BeginSkill(TeeWork);
        Training().SpeedUpSkill();
        Play("expect SkillCompleteUI\nwait 2");
        // The counter is attached once the offer is on screen, so it sees only the steps that the
        // player's answer causes.
        Narvo::EventManager::Instance().Register("ShowNextBattleEndUI", [this] { ++ChainSteps; });
    }

    int ChainSteps = 0;
};

// While the training screen waits, the list of courses is made and filled with the career's courses, to be drawn
// ahead.
TEST_F(TrainingTest, TheCoursesAreFilledAheadWhileTheTrainingScreenWaits) {
    EnterCareer();
    Open("TrainUI");
    Play("wait 6");
    EXPECT_THAT(TextsDrawnAhead(), testing::Contains(FindConfig<SkillTrainConfig>(TeeWork)->name()));
}

TEST_F(TrainingTest, OnlyThePlayersOwnLevelsCanBeTakenBack) {
    EnterCareer();
    // With the club's share at zero and no own levels there is nothing to take back, and the
    // button is dead. One added level costs one point, 8 to 7, and removing it returns the point.
    Training().GetRoutineTrain(1)->SetClubLevel(0);
    Open("TrainUI");
    EXPECT_FALSE(CanRemoveFromFirstRoutine());
    Look("TrainUI-empty");

    Tap("Routine1/addBtn");
    EXPECT_EQ(TextAt("userPointText"), "7");
    Tap("Routine1/delBtn");
    EXPECT_EQ(TextAt("userPointText"), "8");
    EXPECT_FALSE(CanRemoveFromFirstRoutine());

    Training().GetRoutineTrain(1)->SetClubLevel(2);
    Open("TrainUI");
    // The club's levels leave the button alive although none of them belongs to the player. The
    // tap then explains itself with a tip, and the level stays at 2.
    ASSERT_TRUE(CanRemoveFromFirstRoutine());
    Tap("Routine1/delBtn");
    EXPECT_TRUE(ShowsText("The club sets"));
    EXPECT_EQ(Training().GetRoutineTrain(1)->GetLevel(), 2);
    Look("TrainUI-tip");
    // The tip goes away by itself within this wait.
    Game->Wait(0.6);
    EXPECT_FALSE(ShowsText("The club sets"));
}

TEST_F(TrainingTest, ATrainerBeyondThePlayersMeansIsRefused) {
    // The sum lies below the 40K a week of the third trainer, whose price is therefore red. The
    // tap must neither hire him nor close the panel.
    EnterCareer("money 35000");
    Open("TrainUI");
    Tap("btnForTechTrainer");
    EXPECT_EQ(Panel<Screen>("PersonalTrainerUI").Child<Text>("Trainer3/costText").GetText(),
              "<color=#FF0000>40K</color><color=#FFFFFF>/wk</color>");
    Look("PersonalTrainerUI");
    Tap("Trainer3/hireBtn");
    EXPECT_TRUE(Shows("PersonalTrainerUI"));
    EXPECT_EQ(Training().SkillPT, 0);

    // The place in the list does not fix the price: the third trainer for power can still be paid
    // after the second one for technique, and 1000 is left.
    Play("tap Trainer2/hireBtn\ntap btnForPowerTrainer\ntap Trainer3/hireBtn\nwait 2");
    EXPECT_EQ(TextAt("rateForTechTrainer"), "+50%");
    EXPECT_EQ(TextAt("rateForPowerTrainer"), "+250%");
    EXPECT_EQ(User::Instance().Money(), 1000);
    Training().BeginSkill(TeeWork);
    Play("tap Routine2/addBtn\ntap Routine2/addBtn\nwait 1");
    Look("TrainUI");
}

TEST_F(TrainingTest, APricedCourseNeedsItsLevelAndAFreeSlot) {
    EnterCareer();
    const auto skills = Training().GetSortedSkills();
    // Rows are named by their place in the sorted list, so the course's position there gives the
    // row to tap.
    const auto index = std::ranges::find(skills, UpperDeckSwing, &SkillTrain::Id) - skills.begin();
    const std::string row = "Item" + std::to_string(index);
    // The list is scrolled to three rows before the course, which brings its row into view below
    // others. Opening again also makes the rows show a level or state changed in the meantime.
    const auto openAtTheCourse = [&] {
        Open("SkillTrainUI");
        Panel<Screen>("SkillTrainUI")
            .GetObject()
            .GetComponentInChildren<RecyclingList>()
            ->ScrollTo(static_cast<int>(index) - 3);
        Game->Wait(0.5);
    };
    Training().GetSkill(102)->State = UserSkillState::DOUBLE;
    Training().BeginSkill(TeeWork);
    Open("SkillTrainUI");
    Look("SkillTrainUI");
    openAtTheCourse();
    EXPECT_TRUE(TextAt(row + "/DesText").starts_with("Needs Power level"));
    Look("SkillTrainUI-locked");

    // Reaching the needed level lifts the lock, but the course still cannot start while another
    // one holds the slot.
    User::Instance().AbilityManager->GetAbility(2)->Level = 80;
    openAtTheCourse();
    Look("SkillTrainUI-priced");
    Tap(row + "/Button");
    EXPECT_TRUE(ShowsText("already training"));
    // The refused tap must not have taken the price.
    EXPECT_EQ(DiamondPrice::Balance(), 100);

    // Finishing the other course frees the slot. The same button now starts this one, takes its 40
    // diamonds, 100 to 60, and closes the panel.
    Training().GetSkill(TeeWork)->State = UserSkillState::COMPLETE;
    Tap(row + "/Button");
    EXPECT_EQ(Training().GetTrainingSkill()->Id, UpperDeckSwing);
    EXPECT_EQ(DiamondPrice::Balance(), 60);
    EXPECT_FALSE(Shows("SkillTrainUI"));
}

TEST_F(TrainingTest, APartialSpeedUpRollsTheDateAndIsOfferedOnce) {
    EnterCareer();
    Training().BeginSkill(TeeWork);
    // With 200 days left the speed-up cannot finish the course; it takes off 183 days and leaves
    // 17.
    Training().GetTrainingSkill()->EndTime = GameTime::NowTime + 200 * GameConst::DAY;
    const auto newDate = TimeStamp::GetUnixTimeString(GameTime::NowTime + 17 * GameConst::DAY, "yyyy/MM/dd");
    Open("TrainUI");
    Tap("speedupBtn");
    Look("SkillSpeedUpUI");
    Tap("diamondBtn");
    // Dates written as year, month and day with leading zeros sort as text in the order of time.
    // Right after the tap the shown date is thus still later than the goal, on its way down.
    EXPECT_GT(TextAt("skillLeftTimeText"), newDate);
    Game->Wait(3);
    EXPECT_EQ(TextAt("skillLeftTimeText"), newDate);
    EXPECT_FALSE(ShowsText("Speed up"));
}

TEST_F(TrainingTest, ClosingWhileTheDoublingIsPaidMovesTheChainOnce) {
    EnterCareer("diamonds 50");
    FinishCourseAtOnce();
    Look("SkillCompleteUI");
    auto& panel = Panel<Screen>("SkillCompleteUI");
    // Both buttons are tapped directly with no wait between them, so the close arrives while the
    // payment is still under way.
    panel.Child<Button>("diamondBtn").Tap();
    panel.Child<Button>("closeBtn").Tap();
    Play("expect SkillCompleteDoubleUI\nwait 2");
    // The close must not move the chain on by itself, or it would move a second time when the
    // doubled result is confirmed.
    EXPECT_EQ(ChainSteps, 0);
    EXPECT_EQ(TextAt("totalExpText"), "+2240");
    EXPECT_EQ(DiamondPrice::Balance(), 0);
    Look("SkillCompleteDoubleUI");

    Tap("SkillCompleteDoubleUI/confirmBtn");
    EXPECT_EQ(ChainSteps, 1);
    EXPECT_FALSE(Shows("SkillCompleteUI"));
}

TEST_F(TrainingTest, ARefusedDoublingLeavesThePanelClosable) {
    EnterCareer();
    FinishCourseAtOnce();
    Look("SkillCompleteUI-short");
    // The same offer without the extra diamonds of the test before. The refusal must leave the
    // close button working, and the course stays complete, not doubled.
    Play("tap diamondBtn\nexpect \"Not enough diamonds\"\ntap \"Cancel\"");
    Tap("SkillCompleteUI/closeBtn");
    EXPECT_EQ(ChainSteps, 1);
    EXPECT_EQ(Training().GetSkill(TeeWork)->State, UserSkillState::COMPLETE);
}

}  // namespace
