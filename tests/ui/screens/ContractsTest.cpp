/*
 * Drives the contract panels by taps and checks the texts shown against the contract and career
 * state behind them. Offers are made straight through the user's club manager, and the returned
 * pointer lets a test change an offer's state or compare its terms after signing. Each test enters
 * a career first, because the helpers go through the current user.
 */
#include "game/career/User.h"
#include "game/career/club/UserClubManager.h"
#include "game/career/player/UserModel.h"
#include "game/competition/clubs/Club.h"
#include "game/competition/clubs/ClubManager.h"
#include "game/panels/UserClubSignProperties.h"
#include "game/save/TutorialManager.h"
#include "support/AppTest.h"
#include "ui/screens/contracts/SalaryAskUI.h"
#include "ui/screens/contracts/UserClubContractProperties.h"
#include "ui/screens/contracts/UserSalaryResultUI.h"
#include "ui/screens/contracts/UserTalksListAdapter.h"

namespace {

class ContractsTest : public AppTest {
protected:
    static UserClubManager& Clubs() { return *User::Instance().ClubManager; }

    // The club is dereferenced unchecked, so clubId has to be one that ClubManager knows.
    static std::shared_ptr<Contract> Offer(int clubId, int type = ContractType::POACHING) {
        return Clubs().MakeClubContract(type, *ClubManager::Instance().GetClub(clubId));
    }
};

TEST_F(ContractsTest, TheTalksLeaveOutLapsedOffersAndEmptyWhenNoneIsLeft) {
    EnterCareer();
    Offer(101102);
    // The refused offer is still named on the screen while the removed one is not, and only one
    // answer button is left among them.
    Offer(101103)->State = ContractState::REFUSE;
    Offer(101104)->State = ContractState::REMOVE;
    Open("UserTalksUI");
    Look("UserTalksUI-answered");
    EXPECT_TRUE(ShowsText("Respond"));
    EXPECT_TRUE(ShowsText(ClubManager::Instance().GetClub(101103)->Name));
    EXPECT_FALSE(ShowsText(ClubManager::Instance().GetClub(101104)->Name));
    EXPECT_EQ(std::ranges::count_if(Sight::Take().Buttons, [](const auto& b) { return b.Path.ends_with("/Button"); }),
              1);
    Tap("closeBtn");

    // Dropping the whole dictionary leaves no offer of any state, so the next opening has to fall
    // back to its empty text.
    Clubs().ContractDic = {};
    Open("UserTalksUI");
    Look("UserTalksUI-empty");
    EXPECT_TRUE(ShowsText("No offers"));
    EXPECT_FALSE(ShowsText("Respond"));
}

TEST_F(ContractsTest, ClosingKeepsAnOfferOpenAndSigningTakesItsTerms) {
    EnterCareer();
    // A renewal comes from the club the user is already at; the contract type decides the title.
    const auto renewal = Offer(Clubs().GetClubId(), ContractType::RENEWAL);
    Open("UserClubContractUI", UserClubContractProperties(renewal));
    Look("UserClubContractUI-renewal");
    EXPECT_EQ(TextAt("titleText"), "Contract Renewal");
    Tap("closeBtn");
    // Closing is not an answer: the offer has to stay in its initial state.
    EXPECT_EQ(renewal->State, ContractState::INIT);

    const auto move = Offer(101103);
    Open("UserClubContractUI", UserClubContractProperties(move));
    EXPECT_EQ(TextAt("titleText"), "Contract Offer");
    Tap("confirmBtn");
    EXPECT_TRUE(Shows("UserClubSignUI"));
    EXPECT_EQ(Clubs().GetClubId(), 101103);
    EXPECT_EQ(User::Instance().Model->Salary, move->Salary);
}

TEST_F(ContractsTest, ThePlayersTabFollowsASigningMadeFromIt) {
    EnterCareer();
    const auto move = Offer(101103);
    Open("UserUI");
    // UserUI is not opened again after the signing, so its club and salary texts have to refresh
    // by themselves once the signing panel closes.
    Play("tap \"Offers\"\ntap \"Respond\"\ntap \"Sign\"\ntap UserClubSignUI/closeBtn\nexpect no UserClubSignUI");
    EXPECT_EQ(TextAt("clubNameText"), Clubs().GetClubName());
    EXPECT_EQ(TextAt("weeklySalaryText"), std::to_string(move->Salary));
}

TEST_F(ContractsTest, OnlyTheFirstSigningLeadsOnToTheTutorial) {
    EnterCareer();
    Game->OpenHub();
    Open("UserClubSignUI", UserClubSignProperties(101101));
    Tap("UserClubSignUI/closeBtn");
    EXPECT_FALSE(Shows("TutorialUI"));

    // Clearing the tutorial record makes the next signing count as the first. The tutorial must
    // wait until the signing panel is closed, hence the check before the tap.
    TutorialManager::Instance().Clear();
    Open("UserClubSignUI", UserClubSignProperties(101101));
    EXPECT_FALSE(Shows("TutorialUI"));
    Tap("UserClubSignUI/closeBtn");
    EXPECT_TRUE(Shows("TutorialUI"));
}

TEST_F(ContractsTest, ARaiseIsPutInWordsAndItsAnswerShowsOneOutcome) {
    EnterCareer();
    EXPECT_EQ(SalaryAskUI::GetUserPerformanceText(8), "<color=#20e825>Steady</color>");
    EXPECT_EQ(SalaryAskUI::GetUserPerformanceText(8.5), "<color=#20e825>Good</color>");
    EXPECT_EQ(SalaryAskUI::GetUserPerformanceText(9), "<color=#20d3e8>Excellent</color>");
    // The pairs sit on both sides of each boundary: 79 is the last "Uncertain", 80 to 99 are
    // "High", and "Very high" takes the full 100.
    for (const auto& [chance, word] : {std::pair{79, "Uncertain"}, {80, "High"}, {99, "High"}, {100, "Very high"}}) {
        EXPECT_EQ(SalaryAskUI::GetUserSuccessRatioText(chance), word);
    }

    Open("UserSalaryResultUI", UserSalaryResultProperties(1320));
    Look("UserSalaryResultUI");
    EXPECT_EQ(TextAt("salaryText"), "1320/wk");
    EXPECT_EQ(TextAt("FailTips"), "");
    Tap("confirmBtn");
    // A salary of 0 stands for a refusal. Joining the two success texts checks with one comparison
    // that both are empty.
    Open("UserSalaryResultUI", UserSalaryResultProperties(0));
    Look("UserSalaryResultUI-refused");
    EXPECT_EQ(TextAt("titleText"), "Raise Refused");
    EXPECT_EQ(TextAt("salaryText") + TextAt("SuccessTips"), "");
}

}  // namespace
