#include "game/career/IAPManager.h"

#include "game/career/AdvocateLogic.h"
#include "game/career/User.h"
#include "game/career/statistics/UserStatisticsManager.h"
#include "services/game-layer/wallet/DiamondServiceManager.h"
#include "support/SlotsTest.h"

using engine::FrameLoop;

namespace {

// A wallet with 30 diamonds that answers when the test says so.
struct SlowWallet : Narvo::SDK::DiamondServiceDefault {
    SlowWallet() { SetDiamond(30); }

    // Keeps the callback instead of calling it. Requests are numbered from 0 in the order they
    // were made, and Answer uses that number.
    void Cost(const std::string& operateId, int, int, CostCallback callback) override {
        Ids.push_back(operateId);
        Replies.push_back(std::move(callback));
    }
    void Answer(std::size_t request, int code) { Replies.at(request)(code, Ids.at(request)); }

    std::vector<std::string> Ids;
    std::vector<CostCallback> Replies;
};

struct IAPManagerTest : SlotsTest {
    IAPManagerTest() {
        Game.RegisterCareer();
        Narvo::SDK::DiamondServiceManager::Instance().SetDiamondServiceHandler(wallet);
    }

    void Buy(int cost, IAPOperation operation = IAPOperation::TREATMENT) {
        // The outcomes build up in the order in which they happen, so "-+" means a failure
        // followed by a success.
        IAPManager::Instance().Buy(
            operation, cost, [this] { outcomes += "+"; }, [this] { outcomes += "-"; });
    }
    static int Spent() { return User::Instance().StatisticsManager->diamondCost; }

    std::shared_ptr<SlowWallet> wallet = std::make_shared<SlowWallet>();
    std::string outcomes;
};

}  // namespace

TEST_F(IAPManagerTest, OnlyAConfirmedSpendWithinTheBalanceSucceeds) {
    // With a balance of 30, a price of 31 fails at once and never reaches the wallet. A price of
    // exactly 30 is sent, and succeeds only when the reply comes.
    Buy(31);
    EXPECT_TRUE(wallet->Ids.empty());
    Buy(30);
    EXPECT_EQ(outcomes, "-");
    wallet->Answer(0, 0);
    EXPECT_EQ(outcomes, "-+");
    EXPECT_EQ(Spent(), 30);
    EXPECT_TRUE(wallet->Ids[0].starts_with("TREATMENT_"));
}

TEST_F(IAPManagerTest, TheIdSurvivesEveryFailureButAShortBalance) {
    // After -1 and 500 the next purchase repeats the id, so the first three requests share one.
    // Code 103 drops it, and the fourth gets a new id.
    for (const int code : {-1, 500, 103}) {
        Buy(5);
        wallet->Answer(wallet->Ids.size() - 1, code);
    }
    Buy(5);
    EXPECT_EQ(wallet->Ids[1], wallet->Ids[0]);
    EXPECT_EQ(wallet->Ids[2], wallet->Ids[0]);
    EXPECT_NE(wallet->Ids[3], wallet->Ids[0]);

    wallet->Answer(0, 0);  // a late confirmation of the dropped id
    // The late reply must not count as a success of the purchase that is now waiting under the new
    // id.
    EXPECT_EQ(outcomes, "---");
}

TEST_F(IAPManagerTest, TwoQuickSpendsOpenNoSpinnerButASlowRetryDoes) {
    Buy(5);
    // Another operation is used so that both purchases can be under way at the same time.
    Buy(5, IAPOperation::SEASON_CD);
    wallet->Answer(0, -1);
    wallet->Answer(1, 0);
    FrameLoop::RunFor(1);
    EXPECT_EQ(Opened("NetworkDelayUI"), 0);

    // This repeats the purchase that failed with -1. It stays unanswered for a second, and that
    // brings up the spinner.
    Buy(5);
    FrameLoop::RunFor(1);
    EXPECT_EQ(Opened("NetworkDelayUI"), 1);
}

TEST_F(IAPManagerTest, ALateReplyLeavesAClosedCareerAndItsSuccessorAlone) {
    Buy(5);
    Buy(5, IAPOperation::SEASON_CD);
    Flow().Logout();
    // The first reply arrives when no career is open, the second when a new one is. Neither may
    // call back or add to the new career's spending.
    wallet->Answer(0, 0);
    Game.RegisterCareer();
    wallet->Answer(1, 0);
    EXPECT_EQ(outcomes, "");
    EXPECT_EQ(Spent(), 0);
}

TEST_F(IAPManagerTest, OneEndorsementDealIsAllowedBetweenMatches) {
    using Size = AdvocateLogic::AdvocateType;
    AdvocateLogic::Status = AdvocateStatus::HasBattle;
    AdvocateLogic::Cost(Size::Low);
    EXPECT_TRUE(wallet->Ids.empty());

    AdvocateLogic::Status = AdvocateStatus::CanOpen;
    AdvocateLogic::Cost(Size::Low);
    wallet->Answer(0, 0);
    // The confirmed deal has closed the offer, so this second call sends no request. One deal
    // costs 10 diamonds and brings 500,000 in money.
    AdvocateLogic::Cost(Size::Low);
    FrameLoop::RunFrames(2);
    EXPECT_EQ(wallet->Ids.size(), 1u);
    EXPECT_EQ(User::Instance().Money(), 500'000);
    EXPECT_EQ(Spent(), 10);
    EXPECT_EQ(Opened("AdvocateSucceedUI"), 1);
}
