// The disk is full or read-only: the player is told, the last save stays whole, and saving resumes when it can.
#include <cstdint>
#include <string>

#include "engine/Files.h"
#include "faults/Disk.h"
#include "faults/FaultTest.h"
#include "game/career/GameTime.h"
#include "game/save/RecordLogic.h"
#include "game/save/SaveQueue.h"
#include "game/save/format/GeneratedResolver.h"
#include "game/save/records/Record.h"
#include "play/Playthrough.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::int64_t SavedDate(const fs::path& career) {
    RecordLogic::AwaitWrites();
    return SaveSerializer::Deserialize<Record>(Files::Read(career).value()).value().Time.value().NowTime;
}

// The sessions are given the disk's kind first.
Disk SameDisk(const Session& session) {
    return {session.Data, session.Arguments.at(0)};
}

// Every failed write is logged as a failure.
void AllowFailures(Session& session) {
    session.Game.ChecksFailures = false;
}

void ExpectToBeTold(Session& session) {
    session.Play("expect \"could not be saved\"\n tap \"OK\"");
}

// The first tap on a disk that fails from the start.
void TapPlay(Session& session) {
    AllowFailures(session);
    session.Play("tap \"Play\"");
    ExpectToBeTold(session);
}

void MendAndAwaitTheRetry(Session& session, const Disk& disk) {
    disk.Mend();
    session.Game.Wait(SaveQueue::RetrySeconds + 1);
}

// Tells the career's file before the disk is filled and after two advances; and the date it comes to.
void FillDuringPlay(Session& session) {
    const Disk disk = SameDisk(session);
    session.Continue();
    AllowFailures(session);
    disk.Fill();
    Session::Tell("file-before", Fingerprint(session.CareerFile()));
    session.Play("advance\n wait 3");
    ExpectToBeTold(session);
    session.Play("chain\n advance\n chain");
    Session::Tell("date", GameTime::NowTime);
    Session::Tell("file-after", Fingerprint(session.CareerFile()));
}

// Tells the career's file, its date and the game's after an advance on the failing disk, and both dates once the disk
// works again.
void PlayOnAFailingDisk(Session& session) {
    const Disk disk = SameDisk(session);
    TapPlay(session);
    session.Play("tap \"Continue\"\n advance\n chain");
    Session::Tell("file-failing", Fingerprint(session.CareerFile()));
    Session::Tell("saved-failing", SavedDate(session.CareerFile()));
    Session::Tell("date-failing", GameTime::NowTime);

    MendAndAwaitTheRetry(session, disk);
    Session::Tell("saved-mended", SavedDate(session.CareerFile()));
    Session::Tell("date-mended", GameTime::NowTime);
}

void StartOnAFailingDisk(Session& session) {
    const Disk disk = SameDisk(session);
    TapPlay(session);
    session.Play("tap \"Random\"\n tap \"Start career\"\n expect TutorialUI");
    MendAndAwaitTheRetry(session, disk);
}

void ComeBack(Session& session) {
    session.Game.TapLabel("OK");  // there has been no wallet so far
    session.Continue();
}

struct Trouble {
    const char* Name;
    void (Disk::*Begin)() const;
};

using FailingDiskTest = FaultTest;

TEST_F(FailingDiskTest, FillsDuringPlayAndStaysFull) {
    Prepare("advances 3");
    const Disk disk(Data);
    const std::int64_t lastSaved = SavedDate(CareerFile());
    ASSERT_TRUE(Launch("fill-during-play", {disk.Kind()}));
    EXPECT_GT(ToldNumber("date"), lastSaved);
    EXPECT_EQ(Told("file-after"), Told("file-before"));
    disk.Mend();
    ASSERT_TRUE(Launch("continue"));
    EXPECT_EQ(ToldNumber("date"), lastSaved);
}

class FailingFromTheStartTest : public FailingDiskTest, public testing::WithParamInterface<Trouble> {};

TEST_P(FailingFromTheStartTest, TheCareerPlaysAndIsSavedOnceTheDiskWorks) {
    Prepare("advances 3");
    const Disk disk(Data);
    const auto before = Fingerprint(CareerFile());
    (disk.*GetParam().Begin)();
    ASSERT_TRUE(Launch("play-on-a-failing-disk", {disk.Kind()}));
    EXPECT_EQ(Told("file-failing"), before);
    EXPECT_LT(ToldNumber("saved-failing"), ToldNumber("date-failing"));
    EXPECT_EQ(ToldNumber("saved-mended"), ToldNumber("date-mended"));
}

TEST_P(FailingFromTheStartTest, ANewcomerIsToldAndLosesNothingOnceTheDiskWorks) {
    const Disk disk(Data);
    (disk.*GetParam().Begin)();
    ASSERT_TRUE(Launch("start-on-a-failing-disk", {disk.Kind()}));
    disk.Mend();
    EXPECT_TRUE(Launch("come-back"));
}

INSTANTIATE_TEST_SUITE_P(Disks, FailingFromTheStartTest,
                         testing::Values(Trouble{"Full", &Disk::Fill}, Trouble{"ReadOnly", &Disk::MakeReadOnly}),
                         [](const auto& trouble) { return trouble.param.Name; });

}  // namespace

extern const Session::Table FailingDiskSessions{{"fill-during-play", &FillDuringPlay},
                                                {"play-on-a-failing-disk", &PlayOnAFailingDisk},
                                                {"start-on-a-failing-disk", &StartOnAFailingDisk},
                                                {"come-back", &ComeBack}};
