/*
 * Checks that background writes keep their order and that nothing else in the save layer overtakes
 * them. Gate blocks the writer on a pipe, so requests made meanwhile pile up and their order can
 * be observed. The failure tests put a folder where the temporary file should go, and follow the
 * bytes from a saver through SaveQueue and RecordLogic to the disk. The result of a write is known
 * only once the writer has finished, so these tests wait for it before they look.
 */
#include "game/save/SaveWriter.h"

#include <chrono>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Clock.h"
#include "engine/Files.h"
#include "game/save/RecordLogic.h"
#include "game/save/SaveQueue.h"
#include "game/save/records/SaveConfig.h"
#include "support/EngineTest.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// Holds the writer at a write into a pipe until the pipe is opened, so that the writes asked for meanwhile wait in
// its queue. That write itself fails, since a pipe cannot be synced.
class Gate {
public:
    // The pipe takes the name of the writer's temporary file and has to exist before the write is
    // asked for. The writer then blocks on opening it until somebody reads from it.
    Gate(SaveWriter& writer, const fs::path& folder) : _writer(writer), _path(folder / "gate") {
        Files::CreateFolder(folder);
        ::mkfifo((fs::path(_path) += ".tmp").c_str(), 0600);
        writer.Write(_path, "gate");
    }
    // The order matters: the pipe has to be opened before the wait can end, and the gate's own
    // write has to have failed before it is forgotten and its failure taken. Without Open or
    // OpenLater the wait would not return.
    ~Gate() {
        if (_opener.joinable()) _opener.join();
        _writer.Wait();
        _writer.Forget(_path);
        _writer.TakeFailures();
    }
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;

    // Reads until the writer closes its end, so that the writer does not run into a broken pipe.
    void Open() const {
        const int pipe = ::open((fs::path(_path) += ".tmp").c_str(), O_RDONLY);
        char buffer[16];
        while (::read(pipe, buffer, sizeof buffer) > 0) {
        }
        ::close(pipe);
    }
    // From another thread, a while later, so that whatever does not wait for the writer runs first.
    void OpenLater() {
        // The thread keeps a pointer to this gate, which therefore has to stay in place until the
        // destructor has joined it.
        _opener = std::thread([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            Open();
        });
    }

private:
    SaveWriter& _writer;
    fs::path _path;
    std::thread _opener;
};

// Writes its bytes through the save layer, as the records do.
struct Writes : ISaveObject {
    fs::path File;
    std::string Bytes;
    void Save() override { RecordLogic::WriteFile(File, Bytes); }
};

struct SaveWriterTest : EngineTest {
    static std::optional<SaveConfig> Settings() {
        return RecordLogic::GetData<SaveConfig>("", "SaveConfig", true, false);
    }
    static void SaveSettings(int unlocked) {
        RecordLogic::SaveData("", "SaveConfig", SaveConfig{.unlocked = unlocked});
    }

    const fs::path settingsFile = RecordLogic::MakeFileDir("", "SaveConfig");
};

}  // namespace

TEST_F(SaveWriterTest, FilesAreWrittenInTheOrderOfTheirLatestRequest) {
    SaveWriter writer;
    std::vector<std::string> written;
    const auto write = [&](const std::string& name, const std::string& bytes) {
        // Name and bytes are copied into the callback, since it runs after this call has returned.
        writer.Write(DataFolder() / name, bytes, [&written, name, bytes] { written.push_back(name + bytes); });
    };
    {
        const Gate gate(writer, DataFolder() / "gate");
        write("a", "1");
        write("b", "1");
        write("a", "2");
        write("c", "1");
        gate.Open();
        writer.Wait();
    }
    // The second request for a replaces the first and takes its place behind b, so a1 is not
    // written at all.
    EXPECT_EQ(written, (std::vector<std::string>{"b1", "a2", "c1"}));
    EXPECT_EQ(Files::Read(DataFolder() / "a"), "2");
    EXPECT_FALSE(writer.HasFailures());
}

// Each operation comes after a write that is held up behind the gate, and must see that write done.
TEST_F(SaveWriterTest, EveryOtherOperationOfTheSaveLayerComesAfterTheWritesAskedForBefore) {
    struct Case {
        const char* Name;
        std::function<void()> Operation;
        std::function<bool()> Expected;
    };
    // The first three have an empty operation, since their check itself asks the save layer.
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
            gate.OpenLater();
            test.Operation();
            EXPECT_TRUE(test.Expected()) << test.Name;
        }
        // Checked again once the gate is gone, when a write that ran after the deletion would have
        // brought the file back.
        EXPECT_TRUE(test.Expected()) << test.Name << ", once all is written";
        fs::remove_all(RecordLogic::MakeDir(""));
    }
}

TEST_F(SaveWriterTest, AFailedWriteIsToldByTheNextFrameAndRetriedWithItsBytesUntilANewerOneReplacesThem) {
    SaveQueue queue;
    int told = 0;
    queue.Failing.Add([&] { ++told; });
    const fs::path file = DataFolder() / "file.json";
    const fs::path obstacle = DataFolder() / "file.json.tmp";
    Writes saver;
    saver.File = file;
    // The first update hands the bytes over, which leaves the object clean even if the write fails
    // later. The second one, after the wait, learns how it went.
    const auto save = [&](const std::string& bytes) {
        saver.Bytes = bytes;
        queue.Add(saver);
        queue.Update();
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
    save("third");
    EXPECT_EQ(told, 2) << "told again once the disk has worked in between, and only once";
    EXPECT_EQ(TakeFailures(), 2);

    fs::remove(obstacle);
    // Flush retries at once, without the seconds having passed, and only the newest bytes are left
    // to be written.
    queue.Flush();
    EXPECT_EQ(Files::Read(file), "third");
    fs::create_directory(obstacle);
    save("fourth");
    EXPECT_EQ(told, 3);
    EXPECT_EQ(TakeFailures(), 1);
    RecordLogic::DeleteFile(file);
    // Removed only after the deletion, so that a retry which still held the bytes would succeed
    // and be seen.
    fs::remove(obstacle);
    queue.Flush();
    EXPECT_FALSE(fs::exists(file)) << "a deleted file is not written again by a retry";
}

TEST_F(SaveWriterTest, FlushReturnsOnceEverythingIsWrittenAndTellsAFailure) {
    SaveQueue queue;
    int told = 0;
    queue.Failing.Add([&] { ++told; });
    Writes saver;
    saver.File = DataFolder() / "big.json";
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
    // The bytes go to the temporary file first, so the failed write leaves the old file whole.
    EXPECT_EQ(fs::file_size(saver.File), 8u << 20);
}
