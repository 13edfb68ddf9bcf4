/*
 * Tests the player's membership in a club: offers, signing, renewal, transfers, raises and the
 * time spent at each club. Offers are kept by id with a state, and signing one closes the others,
 * replaces the salary and starts a new term. Many rules depend on the recent matches, which the
 * tests replace as a whole before they ask, and on the clock, which they move to the last second
 * before a limit and then past it. Where the outcome is random, a test draws often and checks the
 * range or the share.
 */
#include "game/career/club/UserClubManager.h"

#include <limits>
#include <set>

#include "game/career/ModelTest.h"
#include "game/career/club/ContractMaker.h"
#include "game/career/club/PlayerDeal.h"
#include "game/competition/leagues/Season.h"
#include "game/config/TimeStamp.h"
#include "game/config/tables/ClubConfig.h"
#include "game/panels/SalaryAdjustmentProperties.h"
#include "game/panels/TipProperties.h"

namespace {

class ClubTest : public ModelTest {
protected:
    // The dictionary also keeps refused and accepted contracts, hence the filter. The ids are
    // copied out, so a caller can answer the offers while it loops over them.
    static std::vector<int> OpenOffers() {
        std::vector<int> ids;
        for (const auto& [id, offer] : Membership().ContractDic) {
            if (offer->State == ContractState::INIT) ids.push_back(id);
        }
        return ids;
    }

    // Each call replaces the history, so calls in a row do not add up.
    static void SetScores(int matches, double score) { SetHistory(std::vector(matches, Played(score))); }

    // The played matches are the newest ones, and the rest up to twenty are spent on the bench.
    // More than twenty would be cut by the resize.
    static void SetPlayedOfTwenty(int played) {
        std::vector history(played, Played(7));
        history.resize(20, Played(0));
        SetHistory(history);
    }

    static std::string NameOf(int clubId) { return FindConfig<ClubConfig>(clubId)->name(); }
};

TEST_F(ClubTest, SigningMovesThePlayerAndClosesTheOtherOffers) {
    const auto oldClub = Membership().Club;
    // A low value, so that the reset to 100 by the new club can be seen.
    Membership().ClubGoodFeeling = 10;
    Membership().TriggerContract(ContractType::POACHING, 3);
    const auto offers = OpenOffers();
    ASSERT_EQ(offers.size(), 3u);
    const auto chosen = Membership().GetContract(offers[1]);

    const auto events = Posted("AgreeContract", [&] {
        Membership().AgreeContract(offers[1]);
        // The second offer was closed by the signing. Accepting it must change nothing, and so a
        // single event is expected.
        Membership().AgreeContract(offers[0]);
    });
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Get<int>(0), chosen->ClubId);
    EXPECT_EQ(chosen->State, ContractState::AGREE);
    EXPECT_TRUE(OpenOffers().empty());
    EXPECT_FALSE(oldClub->UserIn);
    EXPECT_FALSE(Membership().RedPointNotice);

    Reload();
    EXPECT_EQ(Me().GetClubId(), chosen->ClubId);
    EXPECT_TRUE(Membership().Club->UserIn);
    EXPECT_EQ(Model().Salary, chosen->Salary);
    EXPECT_EQ(Membership().LastClubId, FirstClub);
    EXPECT_EQ(Membership().ClubGoodFeeling, 100);
    // A term runs 730 days from the signing.
    EXPECT_EQ(Membership().CurContractEndTime, GameTime::NowTime + 730 * Day);
}

TEST_F(ClubTest, EachClubOffersOnceUntilItsOfferLapses) {
    // Far more than there are clubs to ask, so every club that may offer does so.
    Membership().TriggerContract(ContractType::JOB_HOPPING, 1000);
    const auto offers = OpenOffers();
    // The set starts with the current club. The insertion then fails both for a club that offers
    // twice and for an offer from his own club.
    std::set<int> clubs{FirstClub};
    for (const int id : offers) EXPECT_TRUE(clubs.insert(Membership().GetContract(id)->ClubId).second);

    EXPECT_TRUE(AsksForSave([&] { Membership().RefuseContract(offers.at(0)); }));
    EXPECT_FALSE(Membership().RedPointNotice);
    // At exactly four weeks the offers still stand, and one second later they are dropped.
    GameTime::NowTime += 4 * Week;
    Membership().CheckContractWeek();
    EXPECT_TRUE(Membership().RedPointNotice);
    // No club is left to ask, not even the one that was refused: its contract blocks a new offer
    // until it lapses.
    EXPECT_TRUE(Membership().GetContractInterestedClub(ContractType::POACHING, 1).empty());

    ++GameTime::NowTime;
    Membership().CheckContractWeek();
    EXPECT_TRUE(Membership().ContractDic.empty());
    EXPECT_FALSE(Membership().RedPointNotice);
}

TEST_F(ClubTest, OfferedSalariesKeepToTheirRanges) {
    const Club& club = *Membership().Club;
    const int base = club.GetSalaryBase();
    constexpr int most = std::numeric_limits<int>::max();
    // A free agent is paid by the club's base, 97 to 103 percent, and an upgrade gives the base
    // itself. The others start from the present salary: 100000 becomes 101000 to 115000 for a
    // poached player and exactly 110000 on renewal. A renewal at the largest int stays there
    // instead of overflowing, and an unknown type pays 1000.
    const struct {
        int Type, Salary, Lowest, Highest;
    } cases[]{
        {ContractType::IN_FREE, 100000, base * 97 / 100, base * 103 / 100},
        {ContractType::POACHING, 100000, 101000, 115000},
        {ContractType::UPGRADE, 1, base, base},
        {ContractType::JOB_HOPPING, 100000, 91000, 111000},
        {ContractType::RENEWAL, 100000, 110000, 110000},
        {ContractType::RENEWAL, most, most, most},
        {99, 100000, 1000, 1000},
    };
    for (const auto& [type, salary, lowest, highest] : cases) {
        Model().Salary = salary;
        std::set<int> seen;
        // Enough draws for both ends of the range to turn up; the tolerance of 1 below is for
        // rounding.
        for (int i = 0; i < 400; ++i) seen.insert(ContractMaker::GetUserContractSalary(type, club));
        EXPECT_NEAR(*seen.begin(), lowest, 1) << type;
        EXPECT_NEAR(*seen.rbegin(), highest, 1) << type;
    }
}

TEST_F(ClubTest, AFreeAgentWhoRefusesEverythingGetsNewOffers) {
    Membership().ClearClub();
    for (int round = 0; round < 10; ++round) {
        Membership().OfferFreeAgentContracts();
        // The second call must not add to the five offers that are still open.
        Membership().OfferFreeAgentContracts();
        ASSERT_EQ(OpenOffers().size(), 5u);
        // Ten rounds use up fifty offers. If refused contracts kept blocking their clubs here, the
        // supply could run dry.
        for (const int id : OpenOffers()) Membership().RefuseContract(id);
    }
    Membership().OfferFreeAgentContracts();

    // The messages of the dropped offers are still in the inbox.
    const std::string saved = SavedBytes();
    // Messages whose contract no longer exists must load and be saved again without a change.
    Reload();
    EXPECT_EQ(SavedBytes(), saved);
    Membership().AgreeContract(OpenOffers().at(0));
    EXPECT_TRUE(Membership().Club);
}

// Out of the last twenty matches, 8 played rule a renewal out, 9 give 75 percent, 11 give 91 and
// 12 make it certain.
TEST_F(ClubTest, TheChanceOfARenewalFollowsTheMatchesPlayed) {
    const std::pair<int, int> cases[]{{8, 0}, {9, 750}, {11, 910}, {12, 1000}};
    for (const auto& [played, expected] : cases) {
        SetPlayedOfTwenty(played);
        int renewals = 0;
        for (int i = 0; i < 1000; ++i) renewals += Membership().CheckClubWillRenewal();
        // The certain results allow no deviation. For the others 40 is nearly three standard
        // deviations, as 1000 draws at 75 percent spread by about 14.
        EXPECT_NEAR(renewals, expected, expected % 1000 == 0 ? 0 : 40) << played;
    }
}

TEST_F(ClubTest, ARenewalIsOfferedOnceInTheLastFourWeeks) {
    SetPlayedOfTwenty(20);
    // One second before the last four weeks begin.
    GameTime::NowTime = Membership().CurContractEndTime - 4 * Week - 1;
    Membership().OnTimeChange(1);
    EXPECT_TRUE(OpenOffers().empty());
    ++GameTime::NowTime;
    Membership().OnTimeChange(1);
    // A repeated check must not make a second offer.
    Membership().OnTimeChange(1);
    ASSERT_EQ(OpenOffers().size(), 1u);

    Membership().AgreeContract(Membership().RenewalContract->Id);
    EXPECT_EQ(Me().GetClubId(), FirstClub);
    EXPECT_EQ(Membership().NowClubTime, 3);
    // The new term counts from the signing; the four weeks left of the old one are not added.
    EXPECT_EQ(Membership().CurContractEndTime, GameTime::NowTime + 730 * Day);
}

TEST_F(ClubTest, ADeclinedRenewalIsFinalAndTheContractRunsOut) {
    // Without any matches played the chance of a renewal is zero, so the club declines.
    GameTime::NowTime = Membership().CurContractEndTime;
    Membership().OnTimeChange(1);
    // This record would make a renewal certain, but it comes after the refusal and no longer
    // helps.
    SetPlayedOfTwenty(20);
    Membership().OnTimeChange(1);
    EXPECT_EQ(CountMessages(MessageType::REFUSE_RENEW), 2);
    EXPECT_TRUE(Membership().Club);

    // The contract covers its last second. One second later the club and the salary are gone, and
    // the next week brings offers to the free agent.
    ++GameTime::NowTime;
    Membership().OnTimeChange(1);
    EXPECT_FALSE(Membership().Club);
    EXPECT_EQ(Me().GetWeekSalary(), 0);
    Membership().OnWeekChange();
    EXPECT_FALSE(OpenOffers().empty());
}

TEST_F(ClubTest, EveryTermCountsOnceAndTheLongestStayWins) {
    EXPECT_FALSE(Membership().GetMostLastingClubName());
    GameTime::NowTime += 100 * Day;
    // Signing with the same club again closes one term and opens another, and both add up to 200
    // days.
    SignWith(FirstClub);
    GameTime::NowTime += 100 * Day;
    SignWith(OtherClub);
    GameTime::NowTime += 150 * Day;
    // The running term of 150 days is compared but must not be stored by the question, however
    // often it is asked. The map therefore holds the closed terms alone.
    for (int query = 0; query < 3; ++query) EXPECT_EQ(Membership().GetMostLastingClubName(), NameOf(FirstClub));
    EXPECT_EQ(Membership().ClubStayTime, (engine::OrderedMap<int, int>{{FirstClub, 200 * Day}}));

    // 150 + 51 = 201 days, just past the 200 at FirstClub. Leaving the club then stores this term.
    GameTime::NowTime += 51 * Day;
    EXPECT_EQ(Membership().GetMostLastingClubName(), NameOf(OtherClub));
    Membership().ClearClub();
    EXPECT_EQ(Membership().ClubStayTime.at(OtherClub), 201 * Day);
}

TEST_F(ClubTest, AMoveMayBeAskedForOnceADayAfterTwelveWeeks) {
    // Exactly twelve weeks is still too early.
    GameTime::NowTime += 12 * Week;
    EXPECT_EQ(Membership().CheckCanJobHopping(), Reason::JOBHOPPING_ERROR_12_WEEK);
    GameTime::NewDay();
    SetScores(2, 7);
    Membership().TriggerContractJobHopping();
    // The second request on the same day adds nothing to the three offers.
    Membership().TriggerContractJobHopping();
    EXPECT_EQ(OpenOffers().size(), 3u);
    EXPECT_EQ(Membership().ClubGoodFeeling, 50);
    EXPECT_EQ(Membership().CheckCanJobHopping(), Reason::JOBHOPPING_ERROR_TODAY);
    Membership().ClearClub();
    EXPECT_EQ(Membership().CheckCanJobHopping(), Reason::JOBHOPPING_ERROR_CLUB_NULL);
}

TEST_F(ClubTest, OnlyFiveGreatMatchesDrawAPoacher) {
    // Four matches are too few even with the best scores, and five with a score of 8 are not good
    // enough.
    SetScores(4, 10);
    Membership().TriggerContractPoaching();
    SetScores(5, 8);
    Membership().TriggerContractPoaching();
    EXPECT_TRUE(OpenOffers().empty());
    SetScores(5, 10);
    Membership().TriggerContractPoaching();
    EXPECT_EQ(OpenOffers().size(), 1u);
}

TEST_F(ClubTest, BetterClubsCallAtTheLeaguesThreshold) {
    Abilities().DevUpAbilityToLevel(0, 19);
    Membership().TriggerContractUpgrade();
    EXPECT_TRUE(OpenOffers().empty());
    Abilities().DevUpAbilityToLevel(0, 20);
    Membership().TriggerContractUpgrade();
    const int clubId = Membership().GetContract(OpenOffers().at(0))->ClubId;
    // A better club has a lower grade number.
    EXPECT_EQ(FindConfig<ClubConfig>(clubId)->Grade, FindConfig<ClubConfig>(FirstClub)->Grade - 1);
}

TEST_F(ClubTest, ARaiseNeedsRoundsAndFormAndComesOnceAYear) {
    // The reason is read from the tip panel that opens. The cast to a reference throws if a
    // different kind of panel comes up.
    const auto refusal = [] {
        const auto panels = Posted("UIOpenPanel", [] { EXPECT_EQ(Membership().ApplySalaryAdjustment(), 0); });
        return dynamic_cast<const TipProperties&>(*panels.at(0).Get<engine::ScreenPropertiesPtr>(1)).message1;
    };
    EXPECT_EQ(refusal(), Lang::Get(LangID::ErrorSalaryAdjustmentSeason));
    // The rounds are checked before the form, so the second refusal gives another reason.
    Membership().GetLeague()->NowSeason->NowRoundId = 6;
    EXPECT_EQ(refusal(), Lang::Get(LangID::ErrorSalaryAdjustmentScore));

    SetScores(10, 7.5);
    EXPECT_EQ(Membership().ApplySalaryAdjustmentSuccessPercentage(), 25);
    SetScores(10, 9.5);
    Model().Salary = 1000;
    EXPECT_EQ(Membership().ApplySalaryAdjustment(), 1200);
    EXPECT_EQ(Membership().ClubGoodFeeling, 90);

    // Within 27 days the request is turned away with a reason. A day later it is heard, but a
    // second raise in the year fails: the salary stays and the mood drops from 90 to 70.
    GameTime::NowTime += 27 * Day;
    EXPECT_EQ(refusal(), Lang::Get(LangID::ErrorSalaryAdjustmentMonth));
    GameTime::NewDay();
    EXPECT_EQ(Membership().ApplySalaryAdjustment(), 0);
    EXPECT_EQ(Membership().ClubGoodFeeling, 70);
    EXPECT_EQ(Model().Salary, 1200);
}

TEST_F(ClubTest, TheSeasonsRaiseNeedsTheTargetAndTwentyMatches) {
    const auto salaryAfter = [](int matches, int rank, int salary = 1000) {
        auto star = Played(9);
        star.Mvp = true;
        star.Goal = 1;
        SetHistory(std::vector(matches, star));
        Membership().Club->Rank = rank;
        Model().Salary = salary;
        const auto raise = Membership().GetSalaryAdjustmentInfo(star.SeasonId);
        // The call writes the new salary to the player itself, and the returned info must agree
        // with it. Without a raise the salary stays untouched.
        EXPECT_EQ(Model().Salary, raise ? raise->newSalary : salary);
        return Model().Salary;
    };
    EXPECT_EQ(salaryAfter(20, 1), 1000);
    Membership().Club->TargetAchieve = true;
    EXPECT_EQ(salaryAfter(19, 1), 1000);
    // The better the rank, the higher the raise: 35 percent at rank 3, 30 at rank 6 and 25 at rank
    // 7.
    EXPECT_EQ(salaryAfter(20, 3), 1350);
    EXPECT_EQ(salaryAfter(20, 6), 1300);
    EXPECT_EQ(salaryAfter(20, 7), 1250);
    // Even a raise of 25 percent would give 2.5 billion, more than an int holds, so the result
    // stops at the largest value.
    EXPECT_EQ(salaryAfter(20, 1, 2'000'000'000), std::numeric_limits<int>::max());
}

// A player arrives a week after the deal if that day is inside a window, as from 5 to 12 January.
// From 10 January it would be the 17th, which is too late, so he comes on 2 June when the next
// window opens.
TEST_F(ClubTest, ADealThatMissesAWindowArrivesInTheNext) {
    const std::pair<const char*, const char*> cases[]{
        {"20230105", "20230112"}, {"20230110", "20230602"}, {"20230602", "20230609"}, {"20230730", "20231216"}};
    for (const auto& [agreed, arrives] : cases) {
        EXPECT_EQ(PlayerDeal{.DealTime = TimeStamp::GetUnixTime(agreed)}.ExpectComeTime(),
                  TimeStamp::GetUnixTime(arrives))
            << agreed;
    }
}

}  // namespace
