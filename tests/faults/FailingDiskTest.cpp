// The disk is full or read-only: the player is told, the last save stays whole, and saving resumes when it can.
#include <cstdint>
#include <string>

#include "engine/Files.h"
#include "faults/Disk.h"
#include "faults/FaultTest.h"
#include "game/career/GameTime.h"
#include "game/save/SaveQueue.h"
#include "game/save/format/GeneratedResolver.h"
#include "game/save/records/Record.h"

using namespace engine;

namespace {

struct Trouble {
    const char* Name;
    void (Disk::*Begin)() const;
};

class FailingDiskTest : public FaultTest {
protected:
    // Every failed write is logged as a failure.
    static void AllowFailures(Playthrough& game) { game.ChecksFailures = false; }

    static void ExpectToBeTold(Playthrough& game) { Play(game, "expect \"could not be saved\"\n tap \"OK\""); }

    std::int64_t SavedDate() const {
        return SaveSerializer::Deserialize<Record>(Files::Read(CareerFile()).value()).value().Time.value().NowTime;
    }
};

TEST_F(FailingDiskTest, FillsDuringPlayAndStaysFull) {
    Prepare("advances 3");
    const Disk disk(Data);
    const std::int64_t lastSaved = SavedDate();
    ASSERT_TRUE(Launch([&](Playthrough& game) {
        Continue(game);
        AllowFailures(game);
        disk.Fill();
        const auto before = Files::Read(CareerFile());
        Play(game, "advance\n wait 3");
        ExpectToBeTold(game);
        Play(game, "chain\n advance\n chain");
        EXPECT_GT(GameTime::NowTime, lastSaved);
        EXPECT_TRUE(Files::Read(CareerFile()) == before);
    }));
    disk.Mend();
    EXPECT_TRUE(Launch([&](Playthrough& game) {
        Continue(game);
        EXPECT_EQ(GameTime::NowTime, lastSaved);
    }));
}

class FailingFromTheStartTest : public FailingDiskTest, public testing::WithParamInterface<Trouble> {};

TEST_P(FailingFromTheStartTest, TheCareerPlaysAndIsSavedOnceTheDiskWorks) {
    Prepare("advances 3");
    const Disk disk(Data);
    const auto before = Files::Read(CareerFile());
    (disk.*GetParam().Begin)();
    EXPECT_TRUE(Launch([&](Playthrough& game) {
        AllowFailures(game);
        Play(game, "tap \"Play\"");
        ExpectToBeTold(game);
        Play(game, "tap \"Continue\"\n advance\n chain");
        EXPECT_TRUE(Files::Read(CareerFile()) == before);
        EXPECT_LT(SavedDate(), GameTime::NowTime);

        disk.Mend();
        game.Wait(SaveQueue::RetrySeconds + 1);
        EXPECT_EQ(SavedDate(), GameTime::NowTime);
    }));
}

TEST_P(FailingFromTheStartTest, ANewcomerIsToldAndLosesNothingOnceTheDiskWorks) {
    const Disk disk(Data);
    (disk.*GetParam().Begin)();
    ASSERT_TRUE(Launch([&](Playthrough& game) {
        AllowFailures(game);
        Play(game, "tap \"Play\"");
        ExpectToBeTold(game);
        Play(game, "tap \"Random\"\n tap \"Start career\"\n expect TutorialUI");
        disk.Mend();
        game.Wait(SaveQueue::RetrySeconds + 1);
    }));
    disk.Mend();
    EXPECT_TRUE(Launch([](Playthrough& game) {
        game.TapLabel("OK");  // there has been no wallet so far
        Continue(game);
    }));
}

INSTANTIATE_TEST_SUITE_P(Disks, FailingFromTheStartTest,
                         testing::Values(Trouble{"Full", &Disk::Fill}, Trouble{"ReadOnly", &Disk::MakeReadOnly}),
                         [](const auto& trouble) { return trouble.param.Name; });

}  // namespace
