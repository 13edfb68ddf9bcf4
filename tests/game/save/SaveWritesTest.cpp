/*
 * Checks how the save layer behaves while its writes happen in the background: an operation that
 * follows a write sees it done, and a failure reaches the queue's listeners afterwards. A saver's
 * bytes pass from SaveQueue through RecordLogic to the writer, which keeps them after a failure
 * until a retry succeeds, newer bytes replace them or the file is deleted. A folder under the
 * temporary file's name makes a write fail, and removing it lets the next attempt through.
 */
#include <functional>

#include "engine/Clock.h"
#include "engine/Files.h"
#include "game/save/RecordLogic.h"
#include "game/save/SaveQueue.h"
#include "game/save/records/SaveConfig.h"
#include "support/EngineTest.h"
#include "support/WriteGate.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// Writes its bytes through the save layer, as the records do.
struct Writes : ISaveObject {
    fs::path File;
    std::string Bytes;
    void Save() override { RecordLogic::WriteFile(File, Bytes); }
};

struct SaveWritesTest : EngineTest {
    static std::optional<SaveConfig> Settings() {
        return RecordLogic::GetData<SaveConfig>("", "SaveConfig", true, false);
    }
    static void SaveSettings(int unlocked) {
        RecordLogic::SaveData("", "SaveConfig", SaveConfig{.unlocked = unlocked});
    }

    const fs::path settingsFile = RecordLogic::MakeFileDir("", "SaveConfig");
};

}  // namespace

// Each operation comes after a write that is held up behind the gate, and must see that write done.
TEST_F(SaveWritesTest, EveryOtherOperationOfTheSaveLayerComesAfterTheWritesAskedForBefore) {
    struct Case {
        const char* Name;
        std::function<void()> Operation;
        std::function<bool()> Expected;
    };
    // Reading, asking for existence and listing happen in the check itself, so these three have
    // nothing to do as their operation.
    const Case cases[] = {
        {"read", [] {}, [] { return Settings().value_or(SaveConfig{}).unlocked == 7; }},
        {"exists", [] {}, [] { return RecordLogic::IsFileExists("", "SaveConfig"); }},
        {"list", [] {}, [] { return RecordLogic::ListDir("") == std::vector<std::string>{"SaveConfig"}; }},
        {"delete", [] { RecordLogic::DeleteFile("", "SaveConfig"); }, [this] { return !fs::exists(settingsFile); }},
        {"delete the folder", [] { RecordLogic::DeleteDir(""); }, [this] { return !fs::exists(settingsFile); }},
        {"clear", [] { RecordLogic::ClearAllStorage(); }, [this] { return !fs::exists(settingsFile); }},
    };
    for (const Case& test : cases) {
        {
            Gate gate(RecordLogic::Writer(), DataFolder() / "gate");
            SaveSettings(7);
            // Has to be arranged before the operation, which waits for the held write; a line
            // after it that opened the gate would not be reached.
            gate.OpenLater();
            test.Operation();
            EXPECT_TRUE(test.Expected()) << test.Name;
        }
        EXPECT_TRUE(test.Expected()) << test.Name << ", once all is written";
        // Removes the settings, so that the next case cannot pass on what this one left.
        fs::remove_all(RecordLogic::MakeDir(""));
    }
}

TEST_F(SaveWritesTest, AFailedWriteIsToldByTheNextFrameAndRetriedWithItsBytesUntilANewerOneReplacesThem) {
    SaveQueue queue;
    int told = 0;
    queue.Failing.Add([&] { ++told; });
    const fs::path file = DataFolder() / "file.json";
    const fs::path obstacle = DataFolder() / "file.json.tmp";
    Writes saver;
    saver.File = file;
    const auto save = [&](const std::string& bytes) {
        saver.Bytes = bytes;
        queue.Add(saver);
        queue.Update();
        // Clean before the result is known: from here on the writer holds the bytes, and a retry
        // does not need the object to be added again.
        EXPECT_FALSE(saver.IsDirty);
        RecordLogic::AwaitWrites();
        queue.Update();
    };

    fs::create_directory(obstacle);
    save("first");
    EXPECT_EQ(told, 1);
    EXPECT_EQ(TakeFailures(), 1);
    EXPECT_EQ(RecordLogic::ReadFile(file), "first") << "the save layer reads what it could not write yet";
    RecordLogic::CreateFile(file);
    EXPECT_EQ(RecordLogic::ReadFile(file), "first") << "made only where nothing waits to be written";

    fs::remove(obstacle);
    // The way is free again, but the clock has not been moved, so this update leaves the failed
    // write waiting.
    queue.Update();
    RecordLogic::AwaitWrites();
    EXPECT_FALSE(fs::exists(file)) << "retried only after " << SaveQueue::RetrySeconds << " seconds";
    Clock::Skip(SaveQueue::RetrySeconds + 1);
    queue.Update();
    RecordLogic::AwaitWrites();
    EXPECT_EQ(Files::Read(file), "first");
    queue.Update();

    fs::create_directory(obstacle);
    save("second");
    // Both writes fail and count as two failures, but are told as one. The bytes to retry are now
    // "third" alone.
    save("third");
    EXPECT_EQ(told, 2) << "told again once the disk has worked in between, and only once";
    EXPECT_EQ(TakeFailures(), 2);

    fs::remove(obstacle);
    queue.Flush();
    EXPECT_EQ(Files::Read(file), "third");
    fs::create_directory(obstacle);
    save("fourth");
    EXPECT_EQ(told, 3);
    EXPECT_EQ(TakeFailures(), 1);
    RecordLogic::DeleteFile(file);
    // With the way free again, bytes that had outlived the deletion would be written by the flush
    // and the file would reappear.
    fs::remove(obstacle);
    queue.Flush();
    EXPECT_FALSE(fs::exists(file)) << "a deleted file is not written again by a retry";
}

TEST_F(SaveWritesTest, FlushReturnsOnceEverythingIsWrittenAndTellsAFailure) {
    SaveQueue queue;
    int told = 0;
    queue.Failing.Add([&] { ++told; });
    Writes saver;
    saver.File = DataFolder() / "big.json";
    // 8 << 20 is 8,388,608 bytes, so the write takes a while, and a flush that returned too early
    // could be caught by the size.
    saver.Bytes = std::string(8 << 20, 'x');
    queue.Add(saver);
    queue.Flush();
    EXPECT_EQ(fs::file_size(saver.File), saver.Bytes.size());

    fs::create_directory(fs::path(saver.File) += ".tmp");
    saver.Bytes = "smaller";
    queue.Add(saver);
    queue.Flush();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(TakeFailures(), 1);
    EXPECT_EQ(fs::file_size(saver.File), 8u << 20);
}
