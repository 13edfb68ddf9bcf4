/*
 * Runs the career slots through whole sessions: creating, opening, saving, deleting, and
 * recovering from damaged or outdated files. Tests plant files as an earlier run would have left
 * them, then call ReloadGlobalSaves to start over from the disk. Careers lie in the Player folder,
 * with older ones directly in the root, while settings and summaries can be rebuilt from them.
 * Since saves are queued, tests flush or wait before they replace a file by hand, and run a few
 * frames where a queued save could still act.
 */
#include "game/save/RecordManager.h"

#include <cstdint>
#include <future>
#include <thread>

#include "engine/Clock.h"
#include "engine/Files.h"
#include "game/career/User.h"
#include "game/config/GameConst.h"
#include "game/save/NetworkException.h"
#include "game/save/PlayModel.h"
#include "game/save/TutorialManager.h"
#include "game/save/records/Record.h"
#include "support/SlotsTest.h"
#include "support/WriteGate.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

using Ids = std::vector<int>;

struct RecordManagerTest : SlotsTest {
    // Careers as an earlier run left them.
    static Record Career(const std::string& name) {
        // Only the name is set, which is enough for listing and summaries and lets a test tell
        // which copy was read.
        Record career;
        career.UserMini.emplace().Name = name;
        return career;
    }
    static void Store(const std::string& dir, int id) {
        RecordLogic::SaveData(dir, "Save" + std::to_string(id), Career("Player " + std::to_string(id)));
    }
    static std::string SummaryName(int id) { return Slots().GetPlayerMiniSaveData(id)->Name.value(); }
    static void LoadSummaries() { FrameLoop::Await(Slots().InitMiniRecords()); }
};

}  // namespace

TEST_F(RecordManagerTest, IdsOfDeletedCareersAreNotReused) {
    for (int id = 1; id <= 3; ++id) EXPECT_EQ(Slots().CreateNewChar(), 100000000 + id);
    Store("", 2);
    Store("Player", 2);
    // Both copies have to go, or the one left in the root would bring the career back at the next
    // load.
    Slots().DeleteRecord(2);
    EXPECT_EQ(Slots().GetLastPlayerId(), 1);
    EXPECT_FALSE(fs::exists(PathOf("Save2")) || fs::exists(PathOf("Player/Save2")));

    ReloadGlobalSaves();
    // The new career gets 4, although 2 is free again. The highest number handed out therefore has
    // to survive in the settings across the reload.
    EXPECT_EQ(Slots().CreateNewChar(), 100000004);
    EXPECT_EQ(Slots().GetRecords(), (Ids{1, 3, 4}));
}

// On a new install, the summaries are first written as the first career is made. The disk holds that write up, and
// making the career goes on without it.
TEST_F(RecordManagerTest, MakingACareerWaitsForNoWriteOfItsOwn) {
    Slots().DeleteStorage();
    ReloadGlobalSaves();
    // Earlier requests must be finished, so that the request number taken below belongs to the
    // write under test.
    RecordLogic::AwaitWrites();
    const auto summaries = RecordLogic::MakeFileDir("Player", "MiniRecords");
    const HeldWrite held(summaries);
    std::promise<void> made;
    // Lets the write through once the career is made; or, should making it wait for the write, after a while.
    const std::jthread watch([&held, madeSoon = made.get_future()] {
        madeSoon.wait_for(std::chrono::seconds(30));
        held.Open();
    });
    // This is the number of the next request, which the summaries are expected to take as the
    // first write that making a career asks for. Unwritten after CreateNewChar returns, it proves
    // that the call did not wait.
    const std::uint64_t summariesWritten = RecordLogic::Writer().LastRequest() + 1;
    EXPECT_EQ(Slots().CreateNewChar(), 100000001);
    EXPECT_FALSE(RecordLogic::Writer().HasWritten(summariesWritten));
    made.set_value();
    // The failures can be taken only after the wait, since the released write may still add one
    // before it ends.
    RecordLogic::Writer().Wait();
    RecordLogic::Writer().Forget(summaries);
    RecordLogic::Writer().TakeFailures();
}

TEST_F(RecordManagerTest, DamagedSettingsAreSetAsideAndRebuiltFromTheCareers) {
    for (const int id : {1, 2, 5, 10}) Store("Player", id);
    Store("", 7);
    RecordLogic::AwaitWrites();
    // The newest file decides which career counts as the last played, so Save2 is dated an hour
    // ahead. The files must already be on disk, as a later write would reset the time.
    fs::last_write_time(PathOf("Player/Save2"), fs::file_time_type::clock::now() + std::chrono::hours(1));
    // A settings write still in the queue would otherwise replace the damaged bytes planted next.
    Flow().FlushSaves();
    Files::Write(PathOf("SaveConfig"), "\xdc damaged");

    ReloadGlobalSaves();
    // The += appends to the file name itself, where / would make a folder of it.
    EXPECT_EQ(Stored(PathOf("SaveConfig") += ".damaged"), "\xdc damaged");
    // Ids from both folders are merged and sorted as numbers; sorted as text, 10 would follow 1.
    // The next new career continues after the highest, at 11.
    EXPECT_EQ(Slots().GetRecords(), (Ids{1, 2, 5, 7, 10}));
    EXPECT_EQ(Slots().GetLastPlayerId(), 2);
    EXPECT_EQ(Slots().GetUnlockedCount(), 2);
    EXPECT_EQ(Slots().CreateNewChar(), 100000011);
}

TEST_F(RecordManagerTest, ACareerThatTheSettingsMissIsNeitherOverwrittenNorForgotten) {
    Store("Player", 1);
    // The settings know of no career, but the file of career 1 exists, so its number is passed
    // over.
    EXPECT_EQ(Slots().CreateNewChar(), 100000002);
    ReloadGlobalSaves();
    EXPECT_EQ(Slots().GetRecords(), (Ids{1, 2}));

    Flow().FlushSaves();
    fs::remove(PathOf("SaveConfig"));
    ReloadGlobalSaves();
    // Career 2 was created but never saved to a file of its own. Without the settings nothing
    // tells of it, so only 1 is found.
    EXPECT_EQ(Slots().GetRecords(), Ids{1});
    EXPECT_EQ(Slots().GetLastPlayerId(), 1);
}

TEST_F(RecordManagerTest, DamagedSummariesAreRebuiltFromThePlayerFolderFirst) {
    Store("Player", 1);
    // Career 1 exists twice under different names, which shows which folder wins. Career 2 exists
    // only in the root, as legacy JSON, and career 3 cannot be read at all.
    RecordLogic::SaveData("", "Save1", Career("Stale"));
    Files::Write(PathOf("Save2"), R"({"UserMini":{"Name":"Legacy","Version":202304}})");
    Files::Write(PathOf("Player/Save3"), "damaged");
    Files::Write(PathOf("Player/MiniRecords"), "\x91\x85");
    ReloadGlobalSaves();

    LoadSummaries();
    EXPECT_EQ(SummaryName(1), "Player 1");
    EXPECT_EQ(SummaryName(2), "Legacy");
    EXPECT_FALSE(Slots().HasMiniRecords(3));
    EXPECT_EQ(Slots().GetRecordVersion(2), 202304);
    // Without a summary, the version falls back to the newest one instead of failing.
    EXPECT_EQ(Slots().GetRecordVersion(3), GameConst::NEW_CONFIG_VER);
    // The rebuilt summaries are also written back, with entries for the two readable careers.
    EXPECT_EQ(RecordLogic::GetData<MiniRecords>("Player", "MiniRecords", true, false)->MiniSaveDataDict.size(), 2u);
}

TEST_F(RecordManagerTest, ASingleMissingSummaryIsRebuilt) {
    Store("Player", 1);
    Store("Player", 2);
    MiniRecords summaries;
    // The name differs from the one in the career file, so a needless rebuild of this entry would
    // show as "Player 1".
    summaries.MiniSaveDataDict[1].Name = "Kept";
    RecordLogic::SaveData("Player", "MiniRecords", summaries);
    ReloadGlobalSaves();

    LoadSummaries();
    EXPECT_EQ(SummaryName(1), "Kept");
    EXPECT_EQ(SummaryName(2), "Player 2");
}

TEST_F(RecordManagerTest, DamagedAchievementsAreSetAside) {
    Files::Write(PathOf("Achievement"), "\x92\x81");
    ReloadGlobalSaves();
    EXPECT_EQ(Stored(PathOf("Achievement") += ".damaged"), "\x92\x81");
    // A fresh, empty file takes the place of the damaged one at once.
    EXPECT_EQ(Stored(PathOf("Achievement")), "\x92\x80\x80");
}

TEST_F(RecordManagerTest, OlderSettingsAreMigrated) {
    const auto load = [](SaveConfig settings) {
        // Flushing first keeps a queued write of the current settings from overwriting the old
        // ones planted here.
        Flow().FlushSaves();
        RecordLogic::SaveData("", "SaveConfig", settings);
        ReloadGlobalSaves();
    };
    SaveConfig old{.version = 3, .InnerScore = 5, .ChinesePlayerName = "Wei", .TodayDiamondDic = {{1, 9}}};
    load(old);
    // Version 3 settings have their single score and name moved to entry 4009, and their daily
    // diamonds are dropped.
    EXPECT_EQ(Slots().NativeWCScore().at(4009), 5);
    EXPECT_EQ(Slots().NativePlayerName().at(4009), "Wei");
    EXPECT_EQ(Slots().GetHonorTodayDiamond(0, 1), 0);

    // With an entry already present, the old score 5 must not replace 2, and the old name is not
    // moved either.
    old.NativeWCScore[4009] = 2;
    load(old);
    EXPECT_EQ(Slots().NativeWCScore().at(4009), 2);
    EXPECT_TRUE(Slots().NativePlayerName().empty());

    // From version 4 on, the daily diamonds are kept, so the 9 that was dropped above now comes
    // back.
    old.version = 4;
    load(old);
    EXPECT_EQ(Slots().GetHonorTodayDiamond(0, 1), 9);
}

TEST_F(RecordManagerTest, TheLoginTimeHasOneFormAndAnyOtherReadsAsNever) {
    EXPECT_EQ(Slots().GetLastLoginTime(), RecordManager::NeverLoggedIn);
    Slots().SaveRecruit();
    const auto shown = Clock::UnixSeconds();
    ReloadGlobalSaves();
    EXPECT_EQ(Slots().GetLastLoginTime(), shown);

    // A time in another form counts as no login at all instead of raising an error.
    RecordLogic::SaveData("", "SaveConfig", SaveConfig{.loginTime = "26.12.2026 17:00:00"});
    ReloadGlobalSaves();
    EXPECT_EQ(Slots().GetLastLoginTime(), RecordManager::NeverLoggedIn);
}

TEST_F(RecordManagerTest, ACareerComesBackAsItWasSavedAlsoFromALegacyFile) {
    Game.RegisterCareer();
    TutorialManager::Instance().Save(TutorialEnums::TutorialId::NextBtn);
    User::Instance().SetMoney(5e9);
    Flow().Logout();
    const std::string saved = Stored(PathOf("Player/Save1")).value();
    // The summary holds money as an int, so 5e9 is capped at 2147483647, while the career itself
    // keeps the full amount.
    EXPECT_EQ(Slots().GetPlayerMiniSaveData(1)->Money, std::numeric_limits<int>::max());

    // The same career is written as JSON into the root and the current copy removed, so opening it
    // has to fall back to the old place.
    RecordLogic::SaveData("", "Save1", SaveSerializer::Deserialize<Record>(saved).value(), false);
    fs::remove(PathOf("Player/Save1"));
    Game.OpenCareer(1);
    EXPECT_EQ(User::Instance().Money(), 5e9);
    EXPECT_TRUE(TutorialManager::Instance().IsTutored(TutorialEnums::TutorialId::NextBtn));
    EXPECT_TRUE(fs::exists(PathOf("Save1")));
    // Opening writes the career to the Player folder again, byte for byte as before, and leaves
    // the root copy where it is. Saving it unchanged then gives the same bytes once more.
    EXPECT_EQ(Stored(PathOf("Player/Save1")), saved);

    Slots().SaveRecordImpl();
    EXPECT_EQ(Stored(PathOf("Player/Save1")), saved);
}

TEST_F(RecordManagerTest, ADamagedCareerFailsItsLoginAndStaysUntouched) {
    Game.RegisterCareer();
    Flow().Logout();
    const std::string whole = Stored(PathOf("Player/Save1")).value();
    const auto changed = [&](auto change) {
        Record career = SaveSerializer::Deserialize<Record>(whole).value();
        change(career);
        return SaveSerializer::Serialize(career);
    };
    // The first four are broken as data. The last three decode well but hold a career that cannot
    // be played: no user, a time at the limit of its type, and a hp that is not a number.
    const std::string damages[] = {
        "",
        "\xc0",
        whole.substr(0, whole.size() / 2),
        std::string(whole.size(), '\0'),
        changed([](Record& career) { career.User.reset(); }),
        changed([](Record& career) { career.Time->NowTime = std::numeric_limits<std::int64_t>::max(); }),
        changed([](Record& career) { career.User->hp = std::nan(""); }),
    };
    for (const std::string& damaged : damages) {
        Files::Write(PathOf("Player/Save1"), damaged);
        EXPECT_THROW(Game.OpenCareer(1), NetworkException);
        // The save request, the frames and the logout are all occasions to write. None may touch
        // the file, since a half-loaded career would overwrite what might still be recovered.
        Slots().SaveRecord();
        FrameLoop::RunFrames(2);
        Flow().Logout();
        EXPECT_EQ(Stored(PathOf("Player/Save1")), damaged);
    }
    EXPECT_THROW(Game.OpenCareer(2), NetworkException);
    Flow().Logout();

    // With the good file back, the same career must open, so the failed logins may leave nothing
    // behind that blocks it.
    Files::Write(PathOf("Player/Save1"), whole);
    Game.OpenCareer(1);
}

TEST_F(RecordManagerTest, NothingIsWrittenWithoutAnOpenCareer) {
    Slots().SaveRecordImpl();
    // With no career open the current number is 0, and a save must not create a file under that
    // number.
    EXPECT_FALSE(Stored(PathOf("Player/Save0")));

    Game.RegisterCareer();
    Flow().Logout();
    const auto saved = Stored(PathOf("Player/Save1"));
    Slots().SaveRecord();
    // A queued save would run within these frames, so the comparison below would notice it.
    FrameLoop::RunFrames(2);
    EXPECT_EQ(Stored(PathOf("Player/Save1")), saved);
}

TEST_F(RecordManagerTest, DeletedStorageIsNotWrittenAgainByWhatWasQueued) {
    Game.RegisterCareer();
    // This leaves a settings change waiting when the storage is deleted. Neither it nor the still
    // open career may bring a file back, in the next frames or at logout.
    Slots().UnlockByVideo();
    Slots().DeleteStorage();
    FrameLoop::RunFrames(2);
    Slots().SaveRecord();
    Flow().Logout();
    EXPECT_TRUE(fs::is_empty(RecordLogic::MakeDir("")));

    ReloadGlobalSaves();
    EXPECT_EQ(Slots().GetUnlockedCount(), 0);
    // Numbering starts again at 1, because the highest number used was deleted with the settings.
    EXPECT_EQ(Slots().CreateNewChar(), 100000001);
}

TEST_F(RecordManagerTest, ACoachKeepsTheTutorialInAFileOfItsOwn) {
    // The mode has to be set before the coach is made and the tutorial loaded. Coach ids start
    // from 200000000, and the full id names the coach's folder.
    PlayModel::Type = 2;
    EXPECT_EQ(Slots().CreateNewCoach(), 200000001);
    auto& tutorial = TutorialManager::Instance();
    EXPECT_FALSE(FrameLoop::Await(tutorial.LoadData()));
    tutorial.Save(TutorialEnums::TutorialId::GameStart);
    FrameLoop::RunFrames(1);
    EXPECT_EQ(Stored(PathOf("200000001/Tutorial")), "\x91\x81\x02\xc3");

    // Clearing the memory first makes sure that the state checked next comes from the file.
    tutorial.Clear();
    EXPECT_TRUE(FrameLoop::Await(tutorial.LoadData()));
    EXPECT_TRUE(tutorial.IsTutored(TutorialEnums::TutorialId::GameStart));
    Slots().DeleteCoachRecord(200000001);
    EXPECT_FALSE(fs::exists(RecordLogic::MakeDir("200000001")));
}
