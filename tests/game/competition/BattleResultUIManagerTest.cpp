/*
 * Checks the queue of panels shown after a day has been played: which ones appear, in what order
 * and with which records. Announcements are collected by the Add calls, and MakeBattleResultUIList
 * turns them into the queue. The collected records outlast a build, so they can be built again
 * until EndShow drops them. Some panels are also handed to the ScreenHost ahead of time and have
 * to be taken back if the career closes first.
 */
#include "game/panels/BattleResultUIManager.h"

#include "game/competition/CompetitionTest.h"
#include "game/panels/ChainProperties.h"
#include "game/panels/ScreenHost.h"

namespace {

class BattleResultUIManagerTest : public CompetitionTest {
protected:
    using Ids = std::vector<std::string>;

    // Copies the queue after building it, so a test can keep one result while it builds the next.
    HeadlessGame::Panels Build() {
        Chain.MakeBattleResultUIList(LeaguePhase::Regular);
        return {Chain.Queue().begin(), Chain.Queue().end()};
    }

    BattleResultUIManager& Chain = BattleResultUIManager::Instance();
};

TEST_F(BattleResultUIManagerTest, AMatchDayOpensWithItsResults) {
    JumpToEveOf(1);
    auto ids = IdsOf(Game.Advance());
    // Only the four opening panels are fixed here; whatever follows them is cut off before
    // comparing.
    ids.resize(4);
    EXPECT_EQ(ids, (Ids{"BattleDetailUI", "PropertyUI", "LeagueResultUI", "FullScreenLeagueRankUI"}));
    EXPECT_TRUE(Chain.Queue().empty());
}

TEST_F(BattleResultUIManagerTest, AnnouncementsAreShownInAFixedOrder) {
    // The calls come in a different order from the panels. The hot shop is added first, for
    // example, and is shown last but one.
    Chain.AddHotShopUIItem();
    Chain.AddSeasonBegin(SeasonBeginProperties::SeasonBeginType::Normal);
    Chain.AddGameEventUI();
    Chain.AddSkillCompleteUIItem(1, 2, 3, 4);
    Chain.AddSkillCompleteUIItem(5, 6, 7, 8);
    for (const int honor : {9, 50, 9}) Chain.AddHonorUI(honor);
    Chain.AddSalaryAdjustment(std::make_shared<SalaryAdjustmentProperties>(1, 2, 3, 4, 5));
    Chain.AddClubTargetResult(true, "Win", 10);
    Chain.AddSeasonEnd(UserLeague().Lid, UserClub().Id);
    Chain.AddUserSeasonEnd(LeagueType::NORMAL, 2023);
    Chain.AddMLBUserEnterPlayoffPhase();
    Chain.AddMLBPlayoffRiseUI(LeaguePhase::Final, UserSeason().shared_from_this());

    const auto panels = Build();
    ASSERT_EQ(IdsOf(panels),
              (Ids{"LeagueMLBPlayoffRiseResultUI", "PopupCongratulation", "SeasonEndUI", "ClubSeasonEndUI",
                   "LeagueSeasonEndUI", "ClubTargetResultUI", "SalaryAdjustmentUI", "HonorGetUI", "SkillCompleteUI",
                   "UserRandomEventUI", "SeasonBeginUI", "HotShopUI", "EvaluateUI"}));
    // The honours share one panel and keep their order and the repeated 9. Of the two finished
    // courses only the later one is shown, with id 5.
    EXPECT_EQ(dynamic_cast<HonorProperties&>(*panels[7].Data).ids, (std::vector{9, 50, 9}));
    EXPECT_EQ(dynamic_cast<SkillCompleteProperties&>(*panels[8].Data).SkillId, 5);

    Chain.EndShow();
    EXPECT_TRUE(Build().empty());
}

// Notes the panels readied ahead, with their records, and those forgotten again.
class ReadyingHost : public ScreenHost {
public:
    // References, because the host is owned by ScreenHost and replaced at the end, while the lists
    // live in the test and are read after that.
    std::vector<std::pair<std::string, engine::ScreenPropertiesPtr>>& Readied;
    std::vector<std::string>& Forgotten;

    ReadyingHost(std::vector<std::pair<std::string, engine::ScreenPropertiesPtr>>& readied,
                 std::vector<std::string>& forgotten)
        : Readied(readied), Forgotten(forgotten) {}
    void ReadyPanel(const std::string& panelId, engine::ScreenPropertiesPtr properties) override {
        Readied.emplace_back(panelId, std::move(properties));
    }
    void ForgetReadiedPanel(const std::string& panelId) override { Forgotten.push_back(panelId); }
};

TEST_F(BattleResultUIManagerTest, TheSlowPanelsAreReadiedWithTheirRecords) {
    std::vector<std::pair<std::string, engine::ScreenPropertiesPtr>> readied;
    Ids forgotten;
    ScreenHost::Install(std::make_unique<ReadyingHost>(readied, forgotten));
    Chain.AddGameEventUI();
    Chain.AddHotShopUIItem();
    Chain.AddClubTargetResult(false, "Win", 10);
    const auto panels = Build();
    // The hot shop was queued too but is not readied in advance, so two of the panels arrive here.
    ASSERT_EQ(readied.size(), 2u);
    EXPECT_EQ(readied[0].first, "ClubTargetResultUI");
    // The same object must be readied and queued, not an equal copy, or the panel would be
    // prepared for a record it is not shown with.
    EXPECT_EQ(readied[0].second, panels[0].Data);
    EXPECT_EQ(readied[1].first, "UserRandomEventUI");

    // A career closed before its results have shown leaves none of them readied.
    EXPECT_TRUE(forgotten.empty());
    // Logging out comes before the host is removed, since the panels are forgotten through it.
    Chain.Logout();
    ScreenHost::Install(nullptr);
    EXPECT_EQ(forgotten, (Ids{"ClubTargetResultUI", "UserRandomEventUI"}));
}

TEST_F(BattleResultUIManagerTest, TheRatingIsAskedForInTheFirstThreeSeasonsOnly) {
    Chain.AddSeasonEnd(UserLeague().Lid, 0);
    UserSeason().SeasonRound = 3;
    EXPECT_EQ(IdsOf(Build()), (Ids{"LeagueSeasonEndUI", "EvaluateUI"}));
    // The season end is still collected from the first build, so the round is all that differs: 3
    // asks for a rating, 4 does not.
    UserSeason().SeasonRound = 4;
    EXPECT_EQ(IdsOf(Build()), Ids{"LeagueSeasonEndUI"});
}

TEST_F(BattleResultUIManagerTest, ADayOffInTheBigLeagueStillShowsTheRound) {
    SignWith(GameConst::MLB_START_CLUB_ID);
    EXPECT_TRUE(Build().empty());
    // Signing alone shows nothing. Once the season stands at a round, its results and table
    // appear, without the panels of a match of one's own.
    UserSeason().NowRoundId = Round(1).RoundID;
    EXPECT_EQ(IdsOf(Build()), (Ids{"LeagueResultUI", "FullScreenLeagueRankUI"}));
}

}  // namespace
