#include "engine/Preferences.h"
#include "game/career/statistics/UserStatisticsManager.h"
#include "game/competition/CompetitionTest.h"
#include "game/competition/honors/WorldHonorManager.h"
#include "game/config/ConfigManger.h"
#include "game/config/tables/WorldHonorConfig.h"

namespace {

using WorldHonorTest = CompetitionTest;

TEST_F(WorldHonorTest, AShortlistIsKeptForItsYearOnly) {
    WorldHonorConfig row = AllConfigs<WorldHonorConfig>().front();
    const auto names = WorldPlayerChecker(&row).MakeNameList(false);
    ASSERT_EQ(names.size(), 3U);
    for (int restart = 0; restart < 5; ++restart) EXPECT_EQ(WorldPlayerChecker(&row).MakeNameList(false), names);

    row.YearTitle = "another year";
    const auto withUser = WorldPlayerChecker(&row).MakeNameList(true);
    EXPECT_EQ(withUser.size(), 3U);
    EXPECT_EQ(std::ranges::count(withUser, Rookie().Name), 1);
    EXPECT_EQ(engine::Preferences::GetString("_HonorTypeKey_1"), "another year");
}

TEST_F(WorldHonorTest, ATopLeagueMvpIsACandidateForAsLongAsHeStaysOne) {
    WorldHonorConfig row = AllConfigs<WorldHonorConfig>().front();
    row.HonorId = HonorId::WORLD_PLAYER;
    const auto checker = WorldHonorManager::CreateChecker(&row);
    EXPECT_TRUE(checker->IsTimeToNotice(row.NoticeTime, row.NoticeTime));
    EXPECT_FALSE(checker->IsTimeToNotice(0, row.NoticeTime - 1));

    const int& candidacies = User::Instance().StatisticsManager->ContinuousWorldPlayerCandidate;
    const auto league = LeagueManager::Instance().GetLeague(1021);
    league->MvpPlayerId = User::Instance().GetID();
    checker->DoNotice();
    EXPECT_EQ(candidacies, 1);
    league->ClearHonor();
    checker->DoReward();
    EXPECT_EQ(candidacies, 0);
}

}  // namespace
