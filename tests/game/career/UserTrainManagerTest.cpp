/*
 * Checks the ways a player gains experience: weekly routines fed by points, timed courses, the
 * hired trainer and the special camp. Time is set by hand and the matching check is then called,
 * because the manager acts on those calls. Several tests repeat a call on purpose, to show that
 * experience, diamonds or wages are not handed over twice. A speed-up is paid through the wallet,
 * whose answer comes some frames later, so the course may change in between.
 */
#include "game/career/training/UserTrainManager.h"

#include <cmath>

#include "game/career/ModelTest.h"
#include "game/config/tables/PersonalTrainerConfig.h"
#include "game/config/tables/RoutineTrainConfig.h"
#include "game/config/tables/SkillTrainConfig.h"

namespace {

// Adds a fixed course and the sums needed to compare experience before and after, on top of the
// ready career of ModelTest.
class TrainingTest : public ModelTest {
protected:
    // The first course for ability 1.
    static constexpr int Course = 101;

    // The full pay of the course is its base times its training time, read from the table so that
    // the tests follow changes to the row.
    static int CourseExp() {
        const auto row = FindConfig<SkillTrainConfig>(Course);
        return row->expBase * row->trainTime;
    }

    // Summing over the whole dictionary shows experience that landed on an unexpected ability,
    // too.
    static int TotalExp() {
        int total = 0;
        for (const auto& [id, ability] : Abilities().AbilityDic) total += ability.TotalExp;
        return total;
    }

    // Starts the course, rewrites its end so that exactly secondsLeft remain, and waits until the
    // paid speed-up has taken hold. The frame run before it lets the pending save finish, so a
    // later save can be put down to the speed-up. A failing ASSERT leaves just this helper, and
    // the calling test goes on.
    static void SpeedUpWith(std::int64_t secondsLeft) {
        GrantDiamonds(100);
        Training().BeginSkill(Course);
        Training().GetSkill(Course)->EndTime = GameTime::NowTime + secondsLeft;
        engine::FrameLoop::RunFrame();
        ASSERT_FALSE(Me().IsDirty);
        Training().SpeedUpSkill();
        ASSERT_TRUE(engine::FrameLoop::RunUntil([] { return Training().GetSkill(Course)->Speedup; }));
    }
};

TEST_F(TrainingTest, PointsStopAtLevelSixAndComeBackWithANewClub) {
    const int clubLevel = Training().GetRoutineTrain(1)->GetClubAddLeve();
    ASSERT_GT(clubLevel, 0);
    // The club's bonus levels are not the player's points, so there is nothing to take back yet.
    EXPECT_FALSE(Training().DelRoutineTrainLevel(1));
    // The loop ends on refusal. Routine 1 stops at its top level while points remain; routine 2
    // below stops because the points run out.
    while (Training().AddRoutineTrainLevel(1)) {
    }
    EXPECT_EQ(Training().GetRoutineTrain(1)->GetLevel(), 6);
    while (Training().AddRoutineTrainLevel(2)) {
    }
    EXPECT_EQ(Training().RoutineTrainPoint, 0);
    // The level read here is the player's own 2 points plus the levels the club adds.
    EXPECT_EQ(Training().GetRoutineTrain(2)->GetLevel(), 2 + clubLevel);

    Reload();
    EXPECT_EQ(Training().GetRoutineTrain(1)->GetLevel(), 6);
    EXPECT_TRUE(Training().DelRoutineTrainLevel(1));
    EXPECT_EQ(Training().RoutineTrainPoint, 1);
    // Changing clubs frees the points that were spent, so 1 free point becomes 8.
    SignWith(OtherClub);
    EXPECT_EQ(Training().RoutineTrainPoint, 8);
}

TEST_F(TrainingTest, ARoutineSharesItsExperienceAndSpreadsWhatThePlayerCannotUse) {
    Training().ClearRoutineTrainLevel();
    while (Training().AddRoutineTrainLevel(1)) {
    }
    Training().OnTimeChange(8);

    // The routine trains abilities 1, 3, 5 and 15, and a first baseman lacks 5.
    const double exp = std::pow(Membership().GetClubPrestige(), 3) * FindConfig<RoutineTrainConfig>(1)->expBase * 8 * 6;
    // The pay is cut into four shares although the player has three of the abilities. The fourth
    // share is spread over the 12 he does have, so ability 1 gets share + share / 12 and the
    // untrained ability 2 gets share / 12. Both divisions drop the remainder.
    const int share = static_cast<int>(exp / 4);
    EXPECT_EQ(Abilities().GetAbility(1)->TotalExp, share + share / 12);
    EXPECT_EQ(Abilities().GetAbility(2)->TotalExp, share / 12);
    EXPECT_EQ(Me().HP(), 195.54);
    // Eight days close one week and carry 1 day over. With 5 more the count is 6, one short of the
    // next report.
    EXPECT_EQ(Training().PassDays, 1);
    EXPECT_EQ(CountMessages(MessageType::TRAIN), 1);

    Training().OnTimeChange(5);
    EXPECT_EQ(CountMessages(MessageType::TRAIN), 1) << "the week is still open";
}

TEST_F(TrainingTest, AFreeAgentsRoutinesGiveAndCostNothing) {
    Membership().ClearClub();
    Training().AddRoutineTrainLevel(1);
    Training().OnTimeChange(7);
    EXPECT_EQ(TotalExp(), 0);
    EXPECT_EQ(Me().HP(), 200);
    EXPECT_EQ(CountMessages(MessageType::TRAIN), 0);
}

TEST_F(TrainingTest, ACourseSurvivesLoadingEndsOnTimeAndDoublesOnce) {
    Training().BeginSkill(Course);
    Reload();
    // One second before the end nothing is paid; the course completes when the clock equals
    // EndTime.
    GameTime::NowTime = Training().GetTrainingSkill()->EndTime - 1;
    Training().CheckSkillComplete(7);
    EXPECT_EQ(TotalExp(), 0);
    ++GameTime::NowTime;
    Training().CheckSkillComplete(7);
    EXPECT_EQ(TotalExp(), CourseExp());
    // Both checks cost stamina, including the one made before the course was over.
    EXPECT_EQ(Me().HP(), 200 - 2 * FindConfig<SkillTrainConfig>(Course)->hpSpend);

    // The second doubling and the new start of a finished course are ignored, so the total stays
    // at twice the pay.
    Training().DoDoubleSkillExp(Course, 1, CourseExp());
    Training().DoDoubleSkillExp(Course, 1, CourseExp());
    Training().BeginSkill(Course);
    EXPECT_EQ(TotalExp(), 2 * CourseExp());
    EXPECT_FALSE(Training().GetTrainingSkill());
    EXPECT_EQ(Training().GetTrainedSkillCount(), 1);
}

TEST_F(TrainingTest, AnAdvancedCourseNeedsItsLevels) {
    const int advanced = Training().GetSortedSkills().back()->Id;
    Training().BeginSkill(advanced);
    // The refusal raises no error; it shows only in that no course is running.
    EXPECT_FALSE(Training().GetTrainingSkill());
    Abilities().DevUpAbilityToLevel(0, 150);
    Training().BeginSkill(advanced);
    EXPECT_TRUE(Training().GetTrainingSkill());
}

TEST_F(TrainingTest, ASpeedUpThatFinishesTheCourseIsSaved) {
    // The time left equals what a speed-up takes off, so the course ends, pays and is saved
    // without a further check.
    SpeedUpWith(GameConst::SKILL_SPEED_UP_TICK);
    EXPECT_EQ(TotalExp(), CourseExp());
    engine::FrameLoop::RunFrames(2);
    const std::string written = Stored(CareerFile()).value();
    EXPECT_EQ(written, SavedBytes());
}

TEST_F(TrainingTest, ASpeedUpShortensALongCourseOnce) {
    // One second more than the speed-up takes off leaves the course running with 1 second to go.
    // Asking again must neither charge nor shorten it.
    SpeedUpWith(GameConst::SKILL_SPEED_UP_TICK + 1);
    const int diamonds = Diamonds();
    Training().SpeedUpSkill();
    engine::FrameLoop::RunFor(1);
    EXPECT_EQ(Diamonds(), diamonds);
    EXPECT_EQ(Training().GetTrainingSkill()->EndTime, GameTime::NowTime + 1);
}

TEST_F(TrainingTest, ACourseThatEndsWhileTheWalletAnswersPaysOnce) {
    GrantDiamonds(100);
    const int diamonds = Diamonds();
    Training().BeginSkill(Course);
    Training().SpeedUpSkill();
    // The speed-up is asked for but not yet answered when the clock ends the course. The answer
    // then still takes the diamonds, and must not pay the experience again.
    GameTime::NowTime = Training().GetSkill(Course)->EndTime;
    Training().CheckSkillComplete(1);
    ASSERT_TRUE(engine::FrameLoop::RunUntil([&] { return Diamonds() < diamonds; }));
    engine::FrameLoop::RunFrames(2);
    EXPECT_EQ(TotalExp(), CourseExp());
}

TEST_F(TrainingTest, ATrainerIsPaidAWeekAtATimeAndLeavesUnpaid) {
    const auto trainer = FindConfig<PersonalTrainerConfig>(1);
    EXPECT_FALSE(Training().BeginPT(1));
    // Enough for two weeks and 1 over, so the purse shows each payment: 2 * cost + 1, then cost +
    // 1, then 1.
    Model().Money = 2 * trainer->weekCost + 1;
    ASSERT_TRUE(Training().BeginPT(1));
    EXPECT_EQ(Me().GetDayHPBack(), 2 + trainer->ratio / 50.0);
    EXPECT_EQ(Me().GetWeekMoneyCost(), trainer->weekCost);

    GameTime::NowTime += Week;
    Training().CheckPTBuff();
    EXPECT_EQ(Me().Money(), trainer->weekCost + 1);
    // Two weeks have passed, but one check settles one week. The next check finds a week still
    // owed and 1 coin, so the trainer goes and the coin stays.
    GameTime::NowTime += 2 * Week;
    Training().CheckPTBuff();
    EXPECT_EQ(Me().Money(), 1);
    EXPECT_EQ(Training().PowerPT, 1);
    Training().CheckPTBuff();
    EXPECT_EQ(Training().PowerPT, 0);
    EXPECT_EQ(Me().Money(), 1);
    EXPECT_EQ(CountMessages(MessageType::STOP_PT), 1);
}

TEST_F(TrainingTest, TheRedDotAsksOnlyWhenThereIsSomethingToDo) {
    const auto dot = [] {
        // The flag is lowered first, so the answer comes from this check and not from an earlier
        // one.
        Training().RedPointNotice = false;
        Training().CheckRedPoint();
        return Training().RedPointNotice;
    };
    EXPECT_TRUE(dot());
    // With no points left the dot still shows, because a course could be started. Once one runs,
    // the dot returns only when the purse covers a trainer.
    Training().RoutineTrainPoint = 0;
    EXPECT_TRUE(dot());
    Training().BeginSkill(Course);
    EXPECT_FALSE(dot());
    Model().Money = FindConfig<PersonalTrainerConfig>(1)->weekCost;
    EXPECT_TRUE(dot());
}

TEST_F(TrainingTest, TheCampOffersTheCheapestAbilitiesAndPaysOnce) {
    // Nine of the twelve abilities are raised, which leaves 1, 27 and 28 as the cheapest to train.
    // Their order in the offer does not matter.
    for (const int id : {2, 3, 8, 9, 10, 11, 12, 15, 18}) Abilities().DevUpAbilityToLevel(id, 100);
    const int before = TotalExp();
    Training().TriggerLosAngeles4am();
    const auto& camp = Training().LosAngelesTrain.value();
    const auto offer = Inbox().MessageList.front();
    EXPECT_TRUE(std::ranges::is_permutation(camp.List, std::vector{1, 27, 28})) << camp.GetAbilitysName();
    EXPECT_EQ(offer->GetState(), MessageState::INIT);

    Training().DoLosAngeles4amTrain();
    // Taking the camp twice pays once, and a later trigger makes no second offer.
    Training().DoLosAngeles4amTrain();
    Training().TriggerLosAngeles4am();
    EXPECT_GT(camp.GetExp, 0);
    EXPECT_EQ(TotalExp(), before + camp.GetExp);
    EXPECT_EQ(offer->GetState(), MessageState::HANDLED);
    EXPECT_EQ(CountMessages(MessageType::LOS_ANGELES_4AM), 1);

    // The buff still works at exactly three weeks and ends one second later.
    GameTime::NowTime += 3 * Week;
    EXPECT_TRUE(camp.IsBuffEffect());
    ++GameTime::NowTime;
    EXPECT_FALSE(camp.IsBuffEffect());
}

TEST_F(TrainingTest, ADeclinedOrMissingCampIsOfferedAgain) {
    Training().LoadData(TrainSaveData{.LosAngelesTrain = std::nullopt});
    EXPECT_FALSE(Training().LosAngelesTrain);
    // Without an offer this does nothing. Declining the next offer, unlike taking it, leaves room
    // for another, hence two messages.
    Training().DoLosAngeles4amTrain();
    Training().TriggerLosAngeles4am();
    Training().CancelLosAngeles4amTrain();
    Training().TriggerLosAngeles4am();
    EXPECT_EQ(CountMessages(MessageType::LOS_ANGELES_4AM), 2);
    EXPECT_EQ(TotalExp(), 0);
}

}  // namespace
