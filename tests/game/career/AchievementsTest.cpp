/*
 * Checks how achievements gain progress, how that progress survives a reload of the global saves,
 * and how it is reported to a platform. Many tests call Check with an id and then read the result
 * back through Of. Tests whose rule looks at a player, a club or statistics register a career
 * first, while the others need only the global saves. Failures that the game logs are collected
 * with TakeFailures and counted.
 */
#include "game/career/GameTime.h"
#include "game/career/User.h"
#include "game/career/achievements/AchievementManager.h"
#include "game/career/club/UserClubManager.h"
#include "game/career/player/UserAbilityManager.h"
#include "game/career/player/UserModel.h"
#include "game/career/statistics/UserStatisticsManager.h"
#include "game/competition/match/BattlePlayer.h"
#include "game/config/tables/AchievementConfig.h"
#include "services/game-layer/achievements/AchievementServiceManager.h"
#include "support/SlotsTest.h"

using AchievementConst::AchievementId;

namespace {

struct AchievementsTest : SlotsTest {
    static AchievementManager& Manager() { return AchievementManager::Instance(); }
    // An id without an entry makes at() throw, so a missing row fails the test instead of passing
    // as empty progress.
    static AchievementData& Of(AchievementId id) { return *Manager().AchievementDic.at(static_cast<int>(id)); }
};

// A platform that notes what it is told.
struct Platform : Narvo::SDK::AchievementServiceDefault {
    // Answers within the call itself, so a test knows the platform's verdict as soon as
    // SetProgress or ReportAll returns. Refused reports are noted too.
    void ReportAchievementProgress(const std::string&, double progress, Callback callback) override {
        Percentages.push_back(progress);
        callback(Accepts);
    }

    std::vector<double> Percentages;
    bool Accepts = true;
};

}  // namespace

TEST_F(AchievementsTest, EveryRowNamesARule) {
    // Without this check an empty table would pass, as the loop below would have nothing to test.
    ASSERT_FALSE(Manager().AchievementDic.empty());
    for (const auto& [id, data] : Manager().AchievementDic)
        EXPECT_TRUE(AchievementLogic::HasRule(data->Cfg->script)) << id;
}

TEST_F(AchievementsTest, ACompletionCountsOnceAlsoAfterAReload) {
    const AchievementConfig& row = *Of(AchievementId::PlayerRetire).Cfg;
    // Runs target + 1 checks, one more than needed, so that a second completion or progress beyond
    // the target would show up below.
    for (int i = 0; i <= row.target; ++i) Manager().Check(AchievementId::PlayerRetire);
    // The first pass looks at the live state and the second at what the reload has read back from
    // the save.
    for (int load = 0; load < 2; ++load) {
        EXPECT_EQ(Manager().Point, row.point);
        EXPECT_EQ(Manager().AchieveCountDicByType.at(row.type), 1);
        EXPECT_EQ(Of(AchievementId::PlayerRetire).GetProgress(), row.target);
        EXPECT_TRUE(Manager().HasNew());
        ReloadGlobalSaves();
    }
    Manager().RemoveAllNew();
    ReloadGlobalSaves();
    EXPECT_FALSE(Manager().HasNew());
}

TEST_F(AchievementsTest, ProgressOnlyRisesAndIsReportedUntilAccepted) {
    const auto platform = std::make_shared<Platform>();
    Narvo::SDK::AchievementServiceManager::Instance().SetAchievementService(platform);
    AchievementData& data = Of(AchievementId::SkillTrainCountInLife);
    const int target = data.Cfg->target;
    data.SetProgress(0);
    // Setting zero on an untouched achievement changes nothing and so must not create a save
    // entry.
    EXPECT_FALSE(data.Save);

    // The refused half is noted as 50, and ReportAll repeats it as a second 50, which is accepted.
    // Setting 1 is below the progress reached, so it is ignored and the next ReportAll sends
    // nothing. Three times the target is reported as 100, not 300.
    platform->Accepts = false;
    data.SetProgress(target / 2);
    platform->Accepts = true;
    Manager().ReportAll();
    data.SetProgress(1);
    Manager().ReportAll();
    EXPECT_EQ(data.GetProgress(), target / 2);
    data.SetProgress(target * 3);
    EXPECT_EQ(platform->Percentages, (std::vector<double>{50, 50, 100}));
}

TEST_F(AchievementsTest, AnArgumentThatDoesNotFitIsLoggedAndSkipped) {
    // Three calls that do not match their rule: an int where Money takes a double, no argument
    // where InStartLineup needs one, and an argument that PlayerRetire does not take. Each logs
    // one failure and none leaves a save entry.
    Manager().Check(AchievementId::Money, 5);
    Manager().Check(AchievementId::InStartLineup);
    Manager().Check(AchievementId::PlayerRetire, true);
    EXPECT_EQ(TakeFailures(), 3);
    EXPECT_TRUE(Slots().GetAchievementSave().empty());

    // A double fits the rule, and its fraction is cut off rather than rounded: 987.6 becomes 987.
    Manager().Check(AchievementId::Money, 987.6);
    EXPECT_EQ(Of(AchievementId::Money).GetProgress(), 987);
}

TEST_F(AchievementsTest, AFailedWriteDoesNotBreakOffTheRoundAndIsMadeGood) {
    // A directory under the name of the temporary file makes the write of the achievements fail.
    // The += appends to the file name itself, without a path separator.
    const auto obstacle = PathOf("Achievement") += ".tmp";
    std::filesystem::create_directory(obstacle);
    Manager().Check(AchievementId::Money, 987.6);
    // The write is only queued by Check, so it has to be tried, and a frame has to run, before its
    // failure can be counted.
    RecordLogic::AwaitWrites();
    engine::FrameLoop::RunFrames(1);
    EXPECT_EQ(TakeFailures(), 1);
    std::filesystem::remove(obstacle);
    // The progress can only be found after this reload if the write that failed has been made
    // again, now that the path is free.
    ReloadGlobalSaves();
    EXPECT_EQ(Of(AchievementId::Money).GetProgress(), 987);
}

TEST_F(AchievementsTest, AnAbilityThatJumpsOverTheTargetCompletesIt) {
    Game.RegisterCareer();
    Manager().Check(AchievementId::AbilityBeyond70, 69);
    EXPECT_FALSE(Of(AchievementId::AbilityBeyond70).IsComplete());
    // The value goes from 69 to 71 without ever being 70. Reaching or passing the target has to
    // complete the achievement, and the progress is held at 70.
    Manager().Check(AchievementId::AbilityBeyond70, 71);
    EXPECT_EQ(Of(AchievementId::AbilityBeyond70).GetProgress(), 70);

    User::Instance().AbilityManager->DevUpAbilityToLevel(0, Of(AchievementId::AllAbilitiesBeyond).Cfg->target + 1);
    Manager().Check(AchievementId::AllAbilitiesBeyond);
    EXPECT_TRUE(Of(AchievementId::AllAbilitiesBeyond).IsComplete());
}

TEST_F(AchievementsTest, OneClubInLifeCountsTheCurrentClub) {
    Game.RegisterCareer();
    UserClubManager& membership = *User::Instance().ClubManager;
    membership.FirstGiveClub();
    // Time spent at a club with another id, however short, is enough to deny the achievement.
    membership.ClubStayTime[membership.GetClubId() + 1] = 1;
    Manager().Check(AchievementId::OneClubInLife);
    EXPECT_FALSE(Of(AchievementId::OneClubInLife).IsComplete());

    // With no stay times left, the current club has to be counted from the membership itself,
    // which makes exactly one.
    membership.ClubStayTime.clear();
    Manager().Check(AchievementId::OneClubInLife);
    EXPECT_TRUE(Of(AchievementId::OneClubInLife).IsComplete());
}

TEST_F(AchievementsTest, ASeasonsCountSpansItsClubsButNeitherOtherSeasonsNorThePlayoffs) {
    Game.RegisterCareer();
    UserStatisticsManager& statistics = *User::Instance().StatisticsManager;
    const int year = GameTime::GetYearInt();
    const GameData stint{.PlayingCount = 7, .MvpCount = 3, .GoalCount = 5, .HurtCount = 2, .HatTrickCount = 1};
    // The same stint is filed four times: once for the year before, twice for this year at clubs 1
    // and 2, and once in MLBWorld. A season's count takes only the middle two, so 7 games become
    // 14 and 3 MVPs become 6. HatTrickInLife adds the earlier year as well, giving 3, but still
    // leaves out MLBWorld.
    statistics.NormalLeagueGameDataManager.AddRecord(year - 1, 1, stint);
    statistics.NormalLeagueGameDataManager.AddRecord(year, 1, stint);
    statistics.NormalLeagueGameDataManager.AddRecord(year, 2, stint);
    statistics.MLBWorldGameDataManager.AddRecord(year, 2, stint);
    // The clock moves on after the records were filed under year, and the checks must still find
    // them there.
    GameTime::NowTime += 6 * GameConst::MONTH;

    using enum AchievementId;
    const std::map<AchievementId, int> counts{{BattleInOneYear, 14}, {MVPInOneSeason, 6},    {GoalInOneSeason, 10},
                                              {GoalInOneYear, 10},   {InjuryInOneSeason, 4}, {HatTrickInOneSeason, 2},
                                              {HatTrickInLife, 3}};
    for (const auto& [id, count] : counts) {
        Manager().Check(id);
        EXPECT_EQ(Of(id).GetProgress(), count) << Of(id).Cfg->script;
    }
}

TEST_F(AchievementsTest, FiveRunsMustLieWithinNineMinutes) {
    Game.RegisterCareer();
    BattlePlayer player(User::Instance().ShareModel());
    AchievementData& data = Of(AchievementId::Goal5InOneBattle);
    // The times are deliberately unsorted. From 10 to 20 the five goals span ten minutes, which is
    // too long. With 19 added, the goals at 10, 12, 15, 17 and 19 span nine and qualify.
    player.GetGoalTime = {20, 12, 15, 17, 10};
    AchievementLogic::Run("Goal5In9Minute", data, &player);
    EXPECT_FALSE(data.IsComplete());
    player.GetGoalTime.push_back(19);
    AchievementLogic::Run("Goal5In9Minute", data, &player);
    EXPECT_TRUE(data.IsComplete());
}

TEST_F(AchievementsTest, ADeletedCareerNoLongerCountsForItsCountry) {
    // Country 1 is added and taken away again, and country 2 is added twice but counts once, which
    // leaves 1. Country 3 then makes it 2.
    Manager().AddPlayerByCountry(1);
    Manager().DeletePlayerByCountry(1);
    Manager().AddPlayerByCountry(2);
    Manager().AddPlayerByCountry(2);
    EXPECT_EQ(Of(AchievementId::CharWithDifferentNation).GetProgress(), 1);
    Manager().AddPlayerByCountry(3);
    EXPECT_EQ(Of(AchievementId::CharWithDifferentNation).GetProgress(), 2);
}
