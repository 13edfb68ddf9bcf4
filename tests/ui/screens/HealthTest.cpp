/*
 * Buys stamina and treats injuries through their panels, then reads stamina, diamonds, money and
 * injury from the user to see that each tap had its effect once.
 */
#include "engine/ui/Widgets.h"
#include "game/career/User.h"
#include "game/career/player/UserModel.h"
#include "support/AppTest.h"
#include "ui/widgets/utilities/DiamondPrice.h"

using namespace engine;

namespace {

using HealthTest = AppTest;

TEST_F(HealthTest, ADoubleTapBuysOneRecoveryAndALaterTapAnother) {
    EnterCareer("hp 10");
    Open("PowerRecoveryUI");
    Look("PowerRecoveryUI");
    auto& buy = Panel<Screen>("PowerRecoveryUI").Child<Button>("confirmBtn");
    // No game time passes between the two taps, so the second one lands before the first has
    // played out. Only one purchase may count: 10 + 180 = 190, and the later one brings 370.
    buy.Tap();
    buy.Tap();
    Game->Wait(1);
    EXPECT_EQ(User::Instance().HP(), 190);
    EXPECT_EQ(DiamondPrice::Balance(), 75);
    EXPECT_TRUE(ShowsText("Stamina+180"));

    Open("PowerRecoveryUI");
    Tap("PowerRecoveryUI/confirmBtn");
    EXPECT_EQ(User::Instance().HP(), 370);
}

TEST_F(HealthTest, SurgeryWaitsForTheMoney) {
    EnterCareer("injured, money 0");
    User& user = User::Instance();
    Open("TreatmentUI");
    Look("TreatmentUI-short");
    Tap("treatBtn");
    EXPECT_TRUE(Shows("TreatmentUI"));
    EXPECT_NE(user.InjuredType(), InjuryType::NORMAL);

    // The user gets exactly the price on the panel, so the surgery must leave 0.
    user.SetMoney(std::stoi(TextAt("costText")));
    Game->Wait(2);
    Open("TreatmentUI");
    Look("TreatmentUI");
    Tap("treatBtn");
    EXPECT_FALSE(Shows("TreatmentUI"));
    EXPECT_EQ(user.InjuredType(), InjuryType::NORMAL);
    EXPECT_EQ(user.Money(), 0);
}

TEST_F(HealthTest, ARehabUnderWayCanOnlyBeFinished) {
    EnterCareer("injured");
    // Set before the panel opens, so that it offers the finish instead of surgery.
    User::Instance().Model->TreatedType = TreatmentType::CONSERVATIVE;
    Open("TreatmentUI");
    EXPECT_TRUE(ShowsText(" wk"));
    EXPECT_FALSE(ShowsText("Surgery"));
    Look("TreatmentUI-rehab");
    Tap("freeBtn");
    EXPECT_FALSE(Shows("TreatmentUI"));
    EXPECT_EQ(User::Instance().InjuredType(), InjuryType::NORMAL);
}

}  // namespace
