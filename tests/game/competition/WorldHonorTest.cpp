/*
 * Follows the yearly awards from shortlist to reward. A checker made from an award's row draws the
 * names, gives the notice and pays the reward, while shortlists live in the preferences and the
 * user's runs of candidacies in his statistics.
 */
#include "engine/Preferences.h"
#include "game/career/statistics/UserHonorManager.h"
#include "game/career/statistics/UserStatisticsManager.h"
#include "game/competition/CompetitionTest.h"
#include "game/competition/honors/WorldHonorManager.h"
#include "game/config/ConfigManger.h"
#include "game/config/tables/HonorConfig.h"
#include "game/config/tables/WorldHonorConfig.h"

namespace {

using WorldHonorTest = CompetitionTest;

TEST_F(WorldHonorTest, AShortlistIsKeptForItsYearOnly) {
    // A copy, so the title can be changed below without touching the table.
    WorldHonorConfig row = AllConfigs<WorldHonorConfig>().front();
    const auto names = WorldPlayerChecker(&row).MakeNameList(false);
    ASSERT_EQ(names.size(), 3U);
    // Each round uses a new checker, so an equal list can only come from what the first one
    // stored.
    for (int restart = 0; restart < 5; ++restart) EXPECT_EQ(WorldPlayerChecker(&row).MakeNameList(false), names);

    // A new title makes the stored list stale: names are drawn again, this time with the user
    // among the three, and the title is stored with them.
    row.YearTitle = "another year";
    const auto withUser = WorldPlayerChecker(&row).MakeNameList(true);
    EXPECT_EQ(withUser.size(), 3U);
    EXPECT_EQ(std::ranges::count(withUser, Rookie().Name), 1);
    EXPECT_EQ(engine::Preferences::GetString("_HonorTypeKey_1"), "another year");
}

TEST_F(WorldHonorTest, ATopLeagueMvpIsACandidateForAsLongAsHeStaysOne) {
    WorldHonorConfig row = AllConfigs<WorldHonorConfig>().front();
    const auto checker = WorldHonorManager::CreateChecker(&row);
    // Both ends of the span count: one that starts and ends on the notice time is in, one that
    // ends just before it is out.
    EXPECT_TRUE(checker->IsTimeToNotice(row.NoticeTime, row.NoticeTime));
    EXPECT_FALSE(checker->IsTimeToNotice(0, row.NoticeTime - 1));

    // A reference, so the checks below read the current count.
    const int& candidacies = User::Instance().StatisticsManager->ContinuousWorldPlayerCandidate;
    const auto league = LeagueManager::Instance().GetLeague(1021);
    league->MvpPlayerId = User::Instance().GetID();
    checker->DoNotice();
    EXPECT_EQ(candidacies, 1);
    // Without his MVP title he is no candidate at the reward, which sets the run back to 0.
    league->ClearHonor();
    checker->DoReward();
    EXPECT_EQ(candidacies, 0);
}

TEST_F(WorldHonorTest, EveryAwardHasACheckerAndNoPlaceOnTheWall) {
    const auto wall = User::Instance().HonorManager->GetAllHonor();
    for (const WorldHonorConfig& award : AllConfigs<WorldHonorConfig>()) {
        EXPECT_TRUE(WorldHonorManager::CreateChecker(&award)) << award.id;
        // These awards are handled by their own checkers, so none of their honors may appear on
        // the wall.
        EXPECT_TRUE(std::ranges::none_of(wall, [&](const auto& honor) { return honor->id == award.HonorId; }));
    }
}

TEST_F(WorldHonorTest, TheYearsChecksDrawShortlistsAndEndTheUsersRunAsTopScorer) {
    auto& statistics = *User::Instance().StatisticsManager;
    // Both runs start at 2, so a kept run can be told from one that was reset to 0 or raised.
    statistics.ContinuousEuropeMvp = statistics.ContinuousEuropeGoldenBoot = 2;
    const auto book = LeagueManager::Instance().GetLeague(1021)->GetStatisticsHelper();
    // Ten goals put the user at the top of the league, which keeps his scoring run alive.
    book->Add(StatisticsType::Goal, 0, User::Instance().GetID(), 10);
    const auto checkFirstYear = [] {
        WorldHonorManager::Instance().CheckAllHonor(GameTime::NowTime, GameTime::NowTime + GameConst::YEAR);
    };

    checkFirstYear();
    EXPECT_EQ(engine::Preferences::GetString("_HonorTypeKey_1"), "2023");
    EXPECT_EQ(engine::Preferences::GetString("_HonorTypeKey_2"), "2023");
    EXPECT_EQ(statistics.ContinuousEuropeMvp, 0);
    EXPECT_EQ(statistics.ContinuousEuropeGoldenBoot, 2);

    // A team-mate with 11 goals passes the user's 10, so the same check now ends the run.
    book->Add(StatisticsType::Goal, 0, UserClub().Players.front()->GetID(), 11);
    checkFirstYear();
    EXPECT_EQ(statistics.ContinuousEuropeGoldenBoot, 0);
}

}  // namespace
