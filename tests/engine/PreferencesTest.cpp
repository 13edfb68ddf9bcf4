#include "engine/Preferences.h"

#include <filesystem>
#include <string>

#include "engine/Files.h"
#include "engine/Json.h"
#include "support/EngineTest.h"
#include "support/WriteGate.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct PreferencesTest : EngineTest {
    // What the file on the disk holds under the key.
    Json OnDisk(const std::string& key) const {
        const auto text = Files::Read(file);
        if (!text) return nullptr;
        return ParseJson(*text).value_or(Json::object()).value(key, Json());
    }
    int CannotWrite() const { return Logged("The preferences cannot be written"); }

    const fs::path file = DataFolder() / "preferences.json";
};

// The first write is held up at the disk, and fails; the changes made meanwhile must neither wait for it nor be lost.
TEST_F(PreferencesTest, ChangesAreMadeWithoutWaitingForTheDiskAndSaveReturnsOnceTheLastIsOnIt) {
    HeldWrite held(file);
    // Too long for the pipe to take at once, so that the write stays under way until it is read.
    Preferences::SetString("padding", std::string(1 << 20, 'x'));
    held.Open([] {
        for (int volume = 1; volume <= 20; ++volume) Preferences::SetInt("volume", volume);
    });
    Preferences::Save();
    EXPECT_EQ(OnDisk("volume"), 20);
    EXPECT_EQ(CannotWrite(), 1);
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedAndTriedAgainByTheNextChangeOrSave) {
    const fs::path obstacle = fs::path(file) += ".tmp";
    fs::create_directory(obstacle);
    Preferences::SetInt("volume", 3);
    Preferences::Save();
    EXPECT_EQ(CannotWrite(), 1);
    EXPECT_FALSE(fs::exists(file));

    fs::remove(obstacle);
    Preferences::SetInt("music", 1);
    EXPECT_EQ(CannotWrite(), 1) << "each failure is logged once";
    Preferences::Save();
    EXPECT_EQ(OnDisk("volume"), 3);
    EXPECT_EQ(OnDisk("music"), 1);

    fs::create_directory(obstacle);
    Preferences::SetInt("volume", 4);
    Preferences::Save();
    EXPECT_EQ(CannotWrite(), 2);
    fs::remove(obstacle);
    Preferences::Save();
    EXPECT_EQ(OnDisk("volume"), 4);
}

// A value big enough that its write is still under way when the file is read again.
TEST_F(PreferencesTest, TheFileIsReadAgainOnlyOnceItHoldsEveryChange) {
    const std::string big(8 << 20, 'x');
    Preferences::SetString("name", big);
    Preferences::SetInt("volume", 2);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetString("name").size(), big.size());
    EXPECT_EQ(Preferences::GetInt("volume"), 2);
}

}  // namespace
