/*
 * Takes the whole game through launch, opening a career, advancing, logging out and quitting, and
 * compares what is in memory with what reaches the disk. Saving only queues a write, so tests run
 * frames or wait for the writes before they look at a file. Write failures are provoked by a
 * directory that stands where the temporary file should go. The career under test is the one in
 * slot 1, stored as Player/Save1.
 */
#include "game/career/GameManager.h"

#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "game/career/Account.h"
#include "game/career/GameTime.h"
#include "game/career/User.h"
#include "game/career/club/UserClubManager.h"
#include "game/competition/calendar/TimeManager.h"
#include "game/config/GameConst.h"
#include "game/config/TimeStamp.h"
#include "game/save/GameSave.h"
#include "game/save/TutorialManager.h"
#include "game/save/records/Record.h"
#include "services/game-layer/wallet/DiamondServiceManager.h"
#include "services/module-layer/account/AccountServiceManager.h"
#include "support/SlotsTest.h"

namespace fs = std::filesystem;
using namespace engine;
using TutorialEnums::TutorialId;

namespace {

struct GameManagerTest : SlotsTest {
    // Both value() calls throw if the file is missing or holds no record, so a test cannot go on
    // with an empty one.
    static Record OnDisk() {
        return SaveSerializer::Deserialize<Record>(Stored(PathOf("Player/Save1")).value()).value();
    }

    static void Earn(double money) {
        User::Instance().SetMoney(money);
        Slots().SaveRecord();
    }

    // Leaves the game in the middle of a round, with a change that waits to be saved.
    void StartAdvance() {
        Game.RegisterCareer();
        User::Instance().ClubManager->FirstGiveClub();
        // Not every call of Next starts a round that takes several frames, so up to ten are tried,
        // with a second of frames before each. If none does, the ASSERT leaves only this helper,
        // not the test that called it.
        for (int week = 0; week < 10 && !TimeManager::Instance().IsAdvancing(); ++week) {
            FrameLoop::RunFor(1);
            TimeManager::Instance().Next();
        }
        ASSERT_TRUE(TimeManager::Instance().IsAdvancing());
        Earn(1e6);
    }
};

}  // namespace

TEST_F(GameManagerTest, QuittingWritesWhatIsQueued) {
    Game.RegisterCareer();
    Earn(77);
    // No frame runs between the change and the shutdown, so the shutdown itself has to write out
    // the queue.
    Scene::Shutdown();
    EXPECT_EQ(OnDisk().User->money, 77);
}

TEST_F(GameManagerTest, AFailedCareerWriteIsToldOnceAndRepeated) {
    Game.RegisterCareer();
    // The first save has to be on disk before the path is blocked, since the test later reads that
    // file and expects its money to be 0.
    FrameLoop::RunFrames(2);
    RecordLogic::AwaitWrites();
    const fs::path obstacle = PathOf("Player/Save1") += ".tmp";
    fs::create_directory(obstacle);
    Earn(77);
    Slots().UnlockByVideo();
    RunForAwaitingWrites(12);
    // Three attempts fail in twelve seconds, but the player sees a single dialog. The unlock goes
    // into SaveConfig, another file, and must get through although the career's write is stuck.
    EXPECT_EQ(TakeFailures(), 3);
    EXPECT_EQ(Opened("SecondaryConfirmationUI"), 1);
    EXPECT_EQ(OnDisk().User->money, 0);
    EXPECT_EQ(RecordLogic::GetData<SaveConfig>("", "SaveConfig", true, false).value().unlocked, 1);

    fs::remove(obstacle);
    // Nothing is earned or saved anew here, so the 77 can only come from the game repeating the
    // failed write by itself.
    RunForAwaitingWrites(6);
    EXPECT_EQ(OnDisk().User->money, 77);
}

TEST_F(GameManagerTest, ACareerClosedWhileWritesFailIsKeptUntilTheyWorkAgain) {
    Game.RegisterCareer();
    FrameLoop::RunFrames(2);
    RecordLogic::AwaitWrites();
    const fs::path obstacle = PathOf("Player/Save1") += ".tmp";
    fs::create_directory(obstacle);
    Earn(77);
    Flow().Logout();
    // The slot's summary already shows the new money, although the file still holds the old
    // career.
    EXPECT_EQ(Slots().GetPlayerMiniSaveData(1)->Money, 77);

    // Opening the slot again must give the career kept in memory. Reading the file would bring
    // back a balance of 0.
    Game.OpenCareer(1);
    EXPECT_EQ(User::Instance().Money(), 77);
    Earn(88);
    Flow().Logout();
    EXPECT_EQ(OnDisk().User->money, 0);
    EXPECT_GT(TakeFailures(), 0);

    fs::remove(obstacle);
    // No career is open any more, yet the kept one is still written, and with its latest state:
    // 88, not 77. Both rounds of failures together have opened one dialog.
    FrameLoop::RunFor(6);
    EXPECT_EQ(OnDisk().User->money, 88);
    EXPECT_EQ(Opened("SecondaryConfirmationUI"), 1);
}

TEST_F(GameManagerTest, ALogoutInMidRoundWaitsForTheAdvance) {
    StartAdvance();
    const auto before = Stored(PathOf("Player/Save1"));
    Flow().Logout();
    // The model is still there after Logout, because the round in progress goes on working with
    // it.
    EXPECT_TRUE(User::Instance().Model);
    while (TimeManager::Instance().IsAdvancing()) {
        // Compared before each frame, so that a half-advanced career would be noticed even if a
        // later write replaced it.
        EXPECT_EQ(Stored(PathOf("Player/Save1")), before);
        FrameLoop::RunFrames(1);
    }
    // The logout that was put off is carried out one frame after the advance has ended. It clears
    // the model and resets the time.
    FrameLoop::RunFrames(1);
    EXPECT_FALSE(User::Instance().Model);
    EXPECT_EQ(GameTime::NowTime, 0);
    EXPECT_GE(OnDisk().User->money, 1e6);
}

TEST_F(GameManagerTest, QuittingInMidRoundKeepsThePreviousFile) {
    StartAdvance();
    const auto before = Stored(PathOf("Player/Save1"));
    // Unlike quitting between rounds, this must drop the waiting change: the state in the middle
    // of a round is not fit to be loaded again.
    Scene::Shutdown();
    EXPECT_EQ(Stored(PathOf("Player/Save1")), before);
}

TEST_F(GameManagerTest, ACareerLeftBeforeItsFirstClubGetsItOnEntering) {
    Game.RegisterCareer();
    Flow().Logout();
    Game.OpenCareer(1);
    EXPECT_EQ(User::Instance().GetClubId(), 0);

    // As long as GameStart is not saved, entering the career gives no club. Once it is, the next
    // entry makes up for the missing first club.
    TutorialManager::Instance().Save(TutorialId::GameStart);
    Flow().Logout();
    Game.OpenCareer(1);
    EXPECT_EQ(User::Instance().GetClubId(), GameConst::FIRST_CLUB_ID);
}

TEST_F(GameManagerTest, TheTrainingTutorialsWaitForTheEndOfTheFirstOne) {
    Game.RegisterCareer();
    auto& tutorial = TutorialManager::Instance();
    EXPECT_FALSE(tutorial.Check(TutorialId::RoutineTrain) || tutorial.Check(TutorialId::Train));
    tutorial.Save(TutorialId::TutorialEnd);
    EXPECT_TRUE(tutorial.Check(TutorialId::RoutineTrain) && tutorial.Check(TutorialId::Train));
    // Saving a tutorial marks it as done, so Check turns false again for it.
    tutorial.Save(TutorialId::Train);
    EXPECT_FALSE(tutorial.Check(TutorialId::Train));
}

TEST_F(GameManagerTest, OnlineTimeIsCountedOnceAndOnlyInACareer) {
    Game.RegisterCareer();
    Flow().StartOnlineStatisticRoutine();
    Clock::Skip(181);
    // Two frames follow the skip, so time that was counted again in the second one would show up
    // as more than 180.
    FrameLoop::RunFrames(2);
    EXPECT_EQ(Flow().onlineTimeInSec, 180);
    Flow().Logout();
    Clock::Skip(181);
    FrameLoop::RunFrames(2);
    EXPECT_EQ(Flow().onlineTimeInSec, 0);
}

TEST_F(GameManagerTest, TheRealNamePanelWaitsForTheEndOfLoading) {
    const auto ask = [] {
        Narvo::EventManager::Instance().Dispatch("ShowRealnameVerifyPanel");
        FrameLoop::RunFrames(3);
    };
    FrameLoop::RunFor(1);
    Flow().isLoadCompleted = false;
    // While loading, the request only sets the flag. The panel opens when the event arrives again
    // after loading has finished.
    ask();
    EXPECT_TRUE(Flow().isShowRealNameUI);
    EXPECT_EQ(Opened("RealnameVerifyUI"), 0);
    Flow().isLoadCompleted = true;
    ask();
    EXPECT_EQ(Opened("RealnameVerifyUI"), 1);
}

TEST_F(GameManagerTest, EverySignInFetchesTheBalance) {
    auto& wallet = Narvo::SDK::DiamondServiceManager::Instance();
    // The local balance is cleared first, so any diamonds seen below must have been fetched by the
    // sign-in.
    wallet.ResetLocalDiamond();
    Account::Instance().Load();
    FrameLoop::RunFor(1);
    EXPECT_GT(wallet.Diamond(), 0);
}

TEST_F(GameManagerTest, TheDiamondsSurviveTheLossOfThePreferencesOrOfTheSettings) {
    auto& wallet = Narvo::SDK::DiamondServiceManager::Instance();
    // Imitates a new launch: the local balance is forgotten, the account signs in, and the global
    // saves and the account are loaded again. The second of frames gives the wallet time to
    // answer.
    const auto balanceAtNextLaunch = [&] {
        wallet.ResetLocalDiamond();
        FrameLoop::Await(Narvo::Client::SDK::AccountServiceManager::Instance().Login("Local"));
        ReloadGlobalSaves();
        Account::Instance().Load();
        FrameLoop::RunFor(1);
        return wallet.Diamond();
    };
    const int balance = balanceAtNextLaunch() + 250;
    wallet.Add(1, "prize", 250, nullptr);
    FrameLoop::RunFor(1);
    EXPECT_EQ(balanceAtNextLaunch(), balance);

    // The preferences come twice on purpose. They can only be lost again without harm if the
    // settings, garbled in between, have got the account back from them.
    for (const fs::path& file :
         {DataFolder() / "preferences.json", PathOf("SaveConfig"), DataFolder() / "preferences.json"}) {
        // Pending writes have to finish before the file is garbled, or they would replace the
        // garbled text with good data.
        RecordLogic::AwaitWrites();
        Preferences::Save();
        Files::Write(file, "garbled");
        Preferences::Reload();
        EXPECT_EQ(balanceAtNextLaunch(), balance) << file;
    }
}

TEST_F(GameManagerTest, AnAccountFileOfAnEarlierVersionNamesTheAccount) {
    // The id from the account file has to reach the slots, and the 7 diamonds stored with it have
    // to be available for spending.
    GameSave::Instance().SaveEncryptedData(Account::FILE_PATH, AccountSaveData{"earlier", 7});
    Account::Instance().Load();
    EXPECT_EQ(Slots().GetAccountId(), "earlier");
    EXPECT_TRUE(Account::Instance().CanCostDiamond(7));
}

TEST(GameTime, TheStatisticsYearTurnsInAugust) {
    // The last day of July 2041 still counts towards 2040, and the day after it opens 2041.
    GameTime::SetTime(TimeStamp::DateTimeToTimeStamp({2041, 7, 31}));
    EXPECT_EQ(GameTime::GetYearForStatistics(), 2040);
    GameTime::NewDay();
    EXPECT_EQ(GameTime::GetYearForStatistics(), 2041);
    EXPECT_EQ(GameTime::GetNowTimeDate(), "2041/08/01");
}
