/*
 * Checks the player's own record: stamina, purse, injuries and their treatment, experience
 * medicine, season rewards and the cool-down after a season. The tests write raw state through
 * Model(), Membership() or GameTime and read the outcome through Me(), which separates the setup
 * from the rules being tried. Moving GameTime::NowTime is not enough to heal or recover;
 * OnTimeChange has to follow it. Diamond payments finish over later frames, so those tests drive
 * the frame loop before they look at the result.
 */
#include "game/career/User.h"

#include <limits>

#include "game/career/IAPConst.h"
#include "game/career/ModelTest.h"
#include "game/career/messages/FunctionMessages.h"
#include "game/config/TimeStamp.h"
#include "game/config/tables/SeasonCDConfig.h"
#include "game/save/TutorialManager.h"
#include "game/save/records/UserMiniSaveData.h"

namespace {

using UserTest = ModelTest;
using FirstClubTest = HeadlessTest;
constexpr auto AnyReason = AppEventConst::MONEY_CHANGE_REASON::Dev;

TEST_F(UserTest, ARookieIsFifteenAndInTheNews) {
    EXPECT_EQ(Me().GetAge(), 15);
    EXPECT_EQ(Me().HP(), 200);
    EXPECT_EQ(Abilities().GetTotalAbilityLevel(), 12);
    ASSERT_TRUE(Inbox().ShowWorldMessage);
    EXPECT_NE(Inbox().ShowWorldMessage->GetContent().find(Me().Name()), std::string::npos);

    // The fraction shows that the packed figure is cut and not rounded: 1234.9 becomes 1234, where
    // rounding would give 1235.
    Model().Money = 1234.9;
    EXPECT_EQ(Me().PackMiniData().Money, 1234);
    EXPECT_EQ(Me().PackMiniData().ClubName, Membership().GetClubName());
    Membership().ClearClub();
    EXPECT_EQ(Me().PackMiniData().ClubId, 0);
    EXPECT_FALSE(Me().PackMiniData().ClubName);
}

TEST_F(UserTest, AClosedCareerThrowsAndLeavesNothingToTheNext) {
    Injure(10 * Day);
    // Asking for the cost also makes the career work out a price, so an injury, a price and
    // medicine experience are all there to leak into the next career.
    ASSERT_GT(Me().GetOperationCost(), 0);
    Me().MedicineExp = 40;
    Game.CloseCareer();
    EXPECT_THROW(Me().HP(), std::logic_error);

    Game.RegisterCareer();
    EXPECT_EQ(Me().MedicineExp, 0);
    EXPECT_EQ(Me().GetOperationCost(), 0);
}

TEST_F(FirstClubTest, ACareerLeftBeforeItsSigningGetsTheClubWhenEntered) {
    Game.RegisterCareer();
    Reload();
    EXPECT_EQ(User::Instance().GetClubId(), 0) << "the tutorial still has to give it";

    // With the tutorial step stored and still no club, loading is what signs the first club; the
    // reload before it had to leave the id at 0.
    TutorialManager::Instance().Save(TutorialEnums::TutorialId::GameStart);
    Reload();
    EXPECT_EQ(User::Instance().GetClubId(), GameConst::FIRST_CLUB_ID);

    // The club id is 0 again, as before the signing, but the tutorial is done. Loading must tell a
    // player who left his club from one who never had one.
    User::Instance().ClubManager->ClearClub();
    Reload();
    EXPECT_EQ(User::Instance().GetClubId(), 0) << "a free agent stays one";
}

TEST_F(UserTest, StaminaIsCappedRoundedAndNeverCutBack) {
    Abilities().DevUpAbilityToLevel(AbilityId::ENDURANCE, 20);
    Abilities().DevUpAbilityToLevel(AbilityId::WILL_POWER, 25);
    ASSERT_EQ(Me().GetMaxHP(), 210);

    // 200 + 50 would be 250, so the cap of 210 applies.
    Me().AddHP(50, false, 0);
    EXPECT_EQ(Me().HP(), 210);
    // The true flag lets stamina pass the cap, 210 + 20 = 230. The ordinary gain after it adds
    // nothing, but must not pull the value back to 210 either.
    Me().AddHP(20, true, 0);
    Me().AddHP(10, false, 0);
    EXPECT_EQ(Me().HP(), 230);
    // 230 - 0.375 is 229.625, kept with two decimals; the half goes down to 229.62.
    Me().DelHP(0.375, 0);
    EXPECT_EQ(Me().HP(), 229.62);
    EXPECT_EQ(Posted("HP", [] { Me().DelHP(999, 0); }).size(), 1u);
    EXPECT_EQ(Me().HP(), 0);
}

TEST_F(UserTest, AShortPurseRefusesOnlyWhenATipIsWanted) {
    Model().Money = 50;
    const auto panels = Posted("UIOpenPanel", [] { EXPECT_FALSE(Me().DelMoney(51, true, AnyReason)); });
    EXPECT_EQ(panels.at(0).Get<std::string>(0), "TipsUI");
    EXPECT_EQ(Me().Money(), 50);
    // Without the tip the call succeeds and takes what is there, so 50 - 51 ends at 0 and not at
    // -1.
    EXPECT_TRUE(Me().DelMoney(51, false, AnyReason));
    EXPECT_EQ(Me().Money(), 0);
}

TEST_F(UserTest, TheWeekPaysAndTheDaysHeal) {
    Model().HP = 100;
    // Routine training costs stamina, which would blur the recovery measured below.
    Training().ClearRoutineTrainLevel();
    Injure(3 * Day);
    Me().OnWeekChange();
    EXPECT_EQ(Me().Money(), Model().Salary);
    EXPECT_GT(Me().Fans(), 0);

    // Two of the three injured days pass and give 2 stamina each, 100 + 2 * 2 = 104. The injury
    // lasts until the third day has gone by as well.
    GameTime::NowTime += 2 * Day;
    Me().OnTimeChange(2);
    EXPECT_EQ(Me().HP(), 104);
    EXPECT_EQ(Me().InjuredType(), InjuryType::SERIOUS_INJURY);
    GameTime::NewDay();
    Me().OnTimeChange(1);
    EXPECT_EQ(Me().InjuredType(), InjuryType::NORMAL);
    EXPECT_EQ(CountMessages(MessageType::INJURED_RECOVERY), 1);
}

TEST_F(UserTest, AnOperationIsPricedOnceAndPaidInFull) {
    Model().Salary = 2000;
    Injure(Day / 5);
    Inbox().Add<InjuredMessage>("Rivals");
    const auto message = Inbox().MessageList.front();
    // The price varies between runs, so the test accepts a range: a quarter of the salary up to
    // the whole of it, in steps of 100. Once asked for, it must hold, because the purse below is
    // set to one short of it and then to 7 above it.
    const int price = Me().GetOperationCost();
    EXPECT_TRUE(price >= 500 && price <= 2000 && price % 100 == 0) << price;
    EXPECT_EQ(Me().GetDiamondCost(), 1);

    Model().Money = price - 1;
    EXPECT_FALSE(Me().Treatment(TreatmentType::OPERATION));
    // A refused payment leaves the message open, so the player can still choose a treatment later.
    EXPECT_EQ(message->GetState(), MessageState::INIT);
    Model().Money = price + 7;
    EXPECT_TRUE(Me().Treatment(TreatmentType::OPERATION));
    EXPECT_EQ(Me().Money(), 7);
    EXPECT_EQ(Me().InjuredType(), InjuryType::NORMAL);
    EXPECT_EQ(message->GetState(), MessageState::RECOVERY);
}

TEST_F(UserTest, ATreatmentNeverPaysThePlayer) {
    EXPECT_EQ(Me().GetOperationCost(), 0) << "without an injury";
    EXPECT_EQ(Me().GetDiamondCost(), 0);
    // Salary and length are chosen so large that the price no longer fits an int. It must stop at
    // the maximum, since a wrapped negative price would add money when paid.
    Model().Salary = 2'000'000'000;
    Injure(6 * Week);
    EXPECT_EQ(Me().GetOperationCost(), std::numeric_limits<int>::max());
}

TEST_F(UserTest, GivingUpClosesTheChoiceAndRestHealsAtOnce) {
    Injure(Week);
    EXPECT_TRUE(Me().Treatment(TreatmentType::GIVE_UP));
    // Giving up counts as the one choice for this injury, so a later treatment is refused and the
    // injury stays.
    EXPECT_FALSE(Me().Treatment(TreatmentType::CONSERVATIVE));
    EXPECT_EQ(Me().InjuredType(), InjuryType::SERIOUS_INJURY);

    // A new injury opens the choice again, and rest then cures it within the call, without time
    // passing.
    Model().SetHurt();
    EXPECT_TRUE(Me().Treatment(TreatmentType::CONSERVATIVE));
    EXPECT_EQ(Me().InjuredType(), InjuryType::NORMAL);
}

TEST_F(UserTest, TheInstantCureIsChargedAndSaved) {
    GrantDiamonds(100);
    const int before = Diamonds();
    Injure(2 * Day + 1);
    SavedBytes();
    Me().TreatmentWithDiamond();
    // The cure waits for the wallet's answer, which arrives while frames run.
    ASSERT_TRUE(engine::FrameLoop::RunUntil([] { return Me().InjuredType() == InjuryType::NORMAL; }));
    EXPECT_EQ(Diamonds(), before - 4);
    engine::FrameLoop::RunFrames(2);
    // The stored file is read before SavedBytes is called again, so it holds what the game wrote
    // by itself after the cure.
    const std::string written = Stored(CareerFile()).value();
    EXPECT_EQ(written, SavedBytes());
}

TEST_F(UserTest, SharesCarryTheMedicineAndAreSavedWhenSpent) {
    Me().SetAssignedExp(100);
    Me().SetAssignedExpCount(1);
    // The 100 points already waiting gain 30 at once, and 29 uses remain.
    Me().AddExpBuff(IAPConst::medicineDic.at(1));
    EXPECT_EQ(Me().MedicineExp, 30);
    EXPECT_EQ(Me().GetExpBuffCount(), 29);
    EXPECT_EQ(Me().GetExpBuffUpgradeCost(3), 39);

    Me().UpgradeBuff(2);
    // A lower grade than the present one is ignored and costs nothing. Grade 2 adds half, which is
    // why the share below pays 100 + 50 = 150.
    Me().UpgradeBuff(1);
    EXPECT_EQ(Me().GetExpBuff(), 2);
    EXPECT_EQ(Me().GetExpBuffUpgradeCost(1), 0);

    // The single share is spent here and asks for a save. The second call finds none left, so it
    // neither saves nor pays.
    EXPECT_TRUE(AsksForSave([] { Me().AssignExpOnce(1); }));
    EXPECT_FALSE(AsksForSave([] { Me().AssignExpOnce(1); }));
    EXPECT_EQ(Abilities().GetAbility(1)->TotalExp, 150);
}

TEST_F(UserTest, TheMedicineWarnsOfItsLastThreeUses) {
    Me().SetExperienceBuff(2);
    Me().SetExperienceBuffCount(5);
    // Uses left after each round are 4, 3, 2, 1 and 0. A warning comes at 3, 2 and 1, which gives
    // the running counts 0, 1, 2, 3 and 3.
    for (const int warnings : {0, 1, 2, 3, 3}) {
        Me().AddMedicineExp(10);
        EXPECT_EQ(Me().MedicineExp, 5);
        EXPECT_EQ(CountMessages(MessageType::MEDICINE_MESSAGE), warnings);
    }
    // The sixth dose finds no uses left, and the bonus drops from 5 to 0.
    Me().AddMedicineExp(10);
    EXPECT_EQ(Me().MedicineExp, 0);
}

TEST_F(UserTest, OnlyTheTopThreeEarnThePromotionBonus) {
    Membership().Club->Rank = 4;
    Me().CheckSeasonEndUpAndDown();
    EXPECT_EQ(Me().Money(), 0);
    Membership().Club->Rank = 3;
    Me().CheckSeasonEndUpAndDown();
    EXPECT_EQ(Me().Money(), 10 * Membership().Club->GetSalaryBase());
}

TEST_F(UserTest, AnInjuryInThePlayoffsBreaksTheHealthyStreak) {
    Me().CheckSeasonInjury();
    EXPECT_EQ(Statistics().ContinuousHealthSeason, 1);
    // The hurt is recorded in the playoff statistics and under another club, yet it must still end
    // the streak for this year.
    Statistics().MLBWorldGameDataManager.AddRecord(GameTime::GetYearForStatistics(), OtherClub, {.HurtCount = 1});
    Me().CheckSeasonInjury();
    EXPECT_EQ(Statistics().ContinuousHealthSeason, 0);
}

TEST_F(UserTest, ACoolDownWithoutARowLastsEightHoursAndCannotBeSkipped) {
    ASSERT_TRUE(Me().AddSeasonCd(999));
    // Clearing has no effect on the fallback of 8 * 3600 = 28800 seconds. Adding a listed
    // cool-down afterwards replaces the end time and does not extend it.
    Me().ClearSeasonCd();
    EXPECT_EQ(Matches().SeasonCdEndTime, TimeStamp::GetServerTime() + 28800);

    ASSERT_TRUE(Me().AddSeasonCd(1));
    EXPECT_EQ(Matches().SeasonCdEndTime, TimeStamp::GetServerTime() + FindConfig<SeasonCDConfig>(1)->CD);
    Me().ClearSeasonCd();
    EXPECT_EQ(Matches().SeasonCdEndTime, 0);
}

TEST(UserDivisions, AreBlocksOfFiveClubIds) {
    // Ids 101201 to 101215 give divisions 1 to 3 and 101216 to 101230 give 11 to 13, five ids to a
    // division. For example 101206 is the sixth id and opens division 2. The ids just outside both
    // ends give 0.
    const std::pair<int, int> cases[]{{101200, 0}, {101201, 1},  {101205, 1},  {101206, 2},
                                      {101215, 3}, {101216, 11}, {101230, 13}, {101231, 0}};
    for (const auto& [clubId, division] : cases) EXPECT_EQ(User::GetMLBAreaById(clubId), division) << clubId;
}

}  // namespace
