/*
 * Plays through the shop's medicines and the endorsement deals and compares the shown prices and
 * effects with the balance and the boost kept by User. Steps that need several taps are written as
 * short scripts for Play, one command to a line, with waits where the screen changes over. The
 * order matters: a boost must be active before it can be restocked or upgraded, and the date must
 * be set before the shop opens.
 */
#include "engine/ui/Widgets.h"
#include "game/career/AdvocateLogic.h"
#include "game/career/GameTime.h"
#include "game/career/IAPConst.h"
#include "game/career/User.h"
#include "game/config/GameConst.h"
#include "support/AppTest.h"
#include "ui/widgets/utilities/DiamondPrice.h"

using namespace engine;

namespace {

using ShopTest = AppTest;

TEST_F(ShopTest, AMedicineIsBoughtRestockedAndUpgradedAtTheShownPrices) {
    EnterCareer("diamonds 160");
    Open("ShopUI");
    EXPECT_EQ(TextAt("Medicine1/buffText"), "EXP+30%");
    EXPECT_EQ(TextAt("Medicine3/buffText"), "EXP+90%");
    const auto& shop = Panel<Screen>("ShopUI");
    EXPECT_EQ(shop.Child<Text>("medicineScroll/Medicine2/diamondText").GetColor(), Color::White);
    EXPECT_EQ(shop.Child<Text>("medicineScroll/Medicine3/diamondText").GetColor(), Color::Red);
    Look("ShopUI");

    Play("tap Medicine1/buyBtn\nwait 1.5");
    EXPECT_EQ(TextAt("mediumUpgradeCostText"), "10");
    EXPECT_EQ(TextAt("highUpgradeCostText"), "40");
    EXPECT_TRUE(ShowsText("Protein Shake is boosting the EXP you earn in games."));
    Look("ShopUI-active");

    Play("tap addBtn\ntap \"Confirm\"\nexpect \"60 games\"\ntap mediumUpgradeBtn\ntap \"Confirm\"\nwait 3");
    EXPECT_EQ(TextAt("additionText"), "+50%");
    EXPECT_EQ(TextAt("diamondTxt"), "80");
    // The upgrade that has just been taken no longer carries a price, and after the highest one no
    // upgrade is offered at all.
    EXPECT_EQ(TextAt("mediumUpgradeCostText"), "");

    Play("tap highUpgradeBtn\ntap \"Confirm\"\nwait 3");
    EXPECT_EQ(User::Instance().GetExpBuff(), 3);
    // The price follows the games left: the highest upgrade was shown at 40 before the restock and
    // takes 60 here, from 80 down to 20.
    EXPECT_EQ(DiamondPrice::Balance(), 20);
    EXPECT_FALSE(ShowsText("Upgrade"));
    Look("ShopUI-best");
}

TEST_F(ShopTest, ClosingDuringTheSwitchLeavesNothingOutOfPlace) {
    EnterCareer();
    Open("ShopUI");
    // The boost is given behind the shop's back to start the change of view, and the panel is
    // closed a tenth of a second into it. Taking the boost away again means the next opening must
    // show the buying view, with its button in a place where it can be tapped.
    User::Instance().AddExpBuff(IAPConst::medicineDic.at(1));
    Game->Wait(0.1);
    ClosePanel("ShopUI");
    Game->Wait(0.05);
    User::Instance().SetExperienceBuffCount(0);
    Open("ShopUI");
    Play("tap Medicine1/buyBtn\nexpect \"+30%\"\ntap addBtn\nexpect \"Not enough diamonds\"");
}

TEST_F(ShopTest, TheLastYearWarnsBeforeAPurchaseAndAnUpgrade) {
    EnterCareer();
    // One day before the retirement date puts the career in its last year.
    GameTime::NowTime = GameConst::RETIRE_DAY_TICK.at(202311) - GameConst::DAY;
    Open("ShopUI");
    Play("tap Medicine1/buyBtn\nexpect \"final year\"\ntap \"Cancel\"\nwait 1");
    EXPECT_FALSE(User::Instance().HasExpBuff());

    // An upgrade asks twice: first about the final year, then about the price. Both must be
    // confirmed before the boost rises to level 2.
    Play("tap Medicine1/buyBtn\ntap \"Confirm\"\nwait 2\ntap mediumUpgradeBtn\nexpect \"final year\"\ntap \"Confirm\"");
    Play("expect \"Spend 10 diamonds\"\ntap \"Confirm\"\nwait 1");
    EXPECT_EQ(User::Instance().GetExpBuff(), 2);
}

TEST_F(ShopTest, EachEndorsementPaysItsMoney) {
    EnterCareer("diamonds 1010");
    for (const auto& [button, type] : {std::pair{"lowLevel", 1}, {"midLevel", 2}, {"highLevel", 3}}) {
        const AdvocateData& deal = IAPConst::advocateDic.at(type);
        // The status is static and carries over from deal to deal, so it is set anew for each
        // round. Money starts at zero so that the sum afterwards is the payment alone.
        AdvocateLogic::Status = AdvocateStatus::CanOpen;
        User::Instance().SetMoney(0);
        Open("AdvocateUI");
        Look("AdvocateUI");
        Play(std::string("tap ") + button + "\nexpect AdvocateSucceedUI\nwait 2");
        EXPECT_EQ(User::Instance().Money(), deal.money);
        EXPECT_EQ(TextAt("result"), std::to_string(deal.money / 1000) + "K");
        Look("AdvocateSucceedUI");
        Tap("AdvocateSucceedUI/confirmBtn");
    }
    // The three deals together use up the balance exactly, which checks their prices as well.
    EXPECT_EQ(DiamondPrice::Balance(), 0);
}

}  // namespace
