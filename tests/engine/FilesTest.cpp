/*
 * Exercises file writing, preferences, the lock on the data folder and resource lookup against
 * real files. Failures are provoked through the system itself: a file size limit, broken content,
 * a folder where a file belongs, and a lock already taken. The checks then cover what is left on
 * disk as well as what the call reports.
 */
#include "engine/Files.h"

#include <csignal>

#include <sys/file.h>
#include <sys/resource.h>

#include "engine/Application.h"
#include "engine/Descriptor.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "support/EngineTest.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

using FilesTest = EngineTest;

TEST_F(FilesTest, AWriteThatFailsHalfwayLeavesTheOldFileWhole) {
    const auto path = DataFolder() / "saves" / "career";
    Files::Write(path, "old");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(path.parent_path()).permissions(), fs::perms::owner_all);

    // Going over the size limit raises SIGXFSZ, which ends the process by default; when it is
    // ignored, the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    // The limit of 100 bytes lets a write of 1000 begin but not finish.
    const rlimit tiny{100, original.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
    EXPECT_THROW(Files::Write(path, std::string(1000, 'x')), fs::filesystem_error);
    // The soft limit holds for the whole process, so it is put back before anything else is
    // written.
    setrlimit(RLIMIT_FSIZE, &original);

    EXPECT_EQ(Files::Read(path), "old");
    // A single entry means that the failed write left no partial file beside the old one.
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(path.parent_path())), 1);
}

TEST_F(FilesTest, PreferencesLastAndADamagedFileIsSetAside) {
    Preferences::SetInt("volume", 3);
    const auto device = Application::DeviceId();
    // Opening the folder again makes the values come from the file rather than from memory.
    Application::OpenDataFolder(DataFolder());
    EXPECT_EQ(Preferences::GetInt("volume"), 3);
    EXPECT_EQ(Preferences::GetString("volume", "none"), "none");
    EXPECT_EQ(Application::DeviceId(), device);

    // Two rounds show that a second damaged file gets a numbered name and does not overwrite the
    // first.
    for (const char* kept : {"preferences.json.damaged", "preferences.json.2.damaged"}) {
        // Five hundred unclosed brackets are not valid JSON.
        Files::Write(DataFolder() / "preferences.json", std::string(500, '['));
        Preferences::Reload();
        EXPECT_FALSE(Preferences::HasKey("volume"));
        EXPECT_TRUE(fs::exists(DataFolder() / kept));
    }
}

TEST_F(FilesTest, UnreadablePreferencesAreSetAsideAndNewOnesLast) {
    // A folder in the file's place can't be read, not even by root.
    Files::Write(DataFolder() / "preferences.json/content", "kept");
    Preferences::Reload();
    Preferences::SetInt("volume", 3);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("volume"), 3);
    EXPECT_EQ(Files::Read(DataFolder() / "preferences.json.damaged/content"), "kept");
}

TEST_F(FilesTest, ASecondCopyIsRefused) {
    const TemporaryFolder folder;
    const Descriptor firstCopy(folder.Path(), O_RDONLY);
    // A flock lock belongs to the open file description, so this one conflicts with a second open
    // even within the same process.
    ASSERT_EQ(flock(firstCopy.Number(), LOCK_EX), 0);
    EXPECT_THROW(Application::OpenDataFolder(folder.Path()), std::runtime_error);
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

TEST_F(FilesTest, ResourcesStayInsideTheirFolders) {
    Files::Write(DataFolder() / "assets/inside", "in");
    Files::Write(DataFolder() / "outside", "out");
    Resources::AddFolder(DataFolder() / "assets");
    EXPECT_EQ(Resources::Load("inside"), "in");
    EXPECT_FALSE(Resources::Load("../outside"));
    // Joining an absolute path to a folder with std::filesystem discards the folder, so this case
    // needs refusing as much as "../" does.
    EXPECT_FALSE(Resources::Load((DataFolder() / "outside").string()));
}

}  // namespace
