/*
 * Exercises the storage layer on real files: reading old and current formats, queued writes,
 * listing, clearing and the enciphered account file. Saves go to a writer that works in the
 * background, so tests look at the disk through Stored, which waits first. Files::Write bypasses
 * that writer and is used to plant legacy, damaged or foreign files.
 */
#include "game/save/RecordLogic.h"

#include "engine/FileWriter.h"
#include "engine/Files.h"
#include "engine/Preferences.h"
#include "game/save/GameSave.h"
#include "game/save/records/AccountSaveData.h"
#include "game/save/records/SaveConfig.h"
#include "support/EngineTest.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

struct RecordLogicTest : EngineTest {
    static std::optional<SaveConfig> Read() { return RecordLogic::GetData<SaveConfig>("", "SaveConfig", true, true); }
    static void Write(int unlocked) { RecordLogic::SaveData("", "SaveConfig", SaveConfig{.unlocked = unlocked}); }
    // The file as the disk holds it, once the save writer has written what was asked for.
    static std::optional<std::string> Stored(const fs::path& file) {
        RecordLogic::AwaitWrites();
        return Files::Read(file);
    }

    const fs::path root = DataFolder() / "GameSave";
    const fs::path file = root / "SaveConfig.json";
};

}  // namespace

TEST_F(RecordLogicTest, LegacyJsonReadsUntilTheFileIsWrittenAgain) {
    EXPECT_FALSE(Read());
    const std::string json = R"({"unlocked":5})";
    for (const std::string& legacy : {json, RecordLogic::Encipher(json)}) {
        Files::Write(file, legacy);
        EXPECT_EQ(Read().value().unlocked, 5);
        // Reading a legacy file must leave its bytes alone; the format changes only with the next
        // save.
        EXPECT_EQ(Files::Read(file), legacy);
    }

    Write(6);
    // The length is given because the second byte is zero, where a plain C string would end. The
    // sixth byte is the unlocked count just written.
    EXPECT_EQ(Stored(file).value().substr(0, 6), std::string("\xdc\x00\x31\x04\xc2\x06", 6));
    EXPECT_EQ(Preferences::GetInt("_M__SaveConfig_"), 1);
    Files::Write(file, json);
    // Once the marker is set, the file is expected to be MessagePack, so the same JSON that was
    // readable above is now an error.
    EXPECT_THROW(Read(), SaveFormatError);
}

TEST_F(RecordLogicTest, MessagePackReadsWithoutItsMarker) {
    Write(6);
    // This removes the marker while the file stays, so the format has to be recognised from the
    // content.
    Preferences::DeleteAll();
    EXPECT_EQ(Read().value().unlocked, 6);
    // Both kinds of slash become underscores. An empty folder leaves two in a row, as in the
    // marker name above.
    EXPECT_EQ(RecordLogic::GetTag("a/b\\c", "File"), "_M_a_b_c_File_");
}

TEST_F(RecordLogicTest, JsonModeReadsItsOwnFilesAndConvertsPlainOnes) {
    RecordLogic::SaveData("", "SaveConfig", SaveConfig{.unlocked = 2}, false);
    EXPECT_EQ(RecordLogic::GetData<SaveConfig>("", "SaveConfig", false, false).value().unlocked, 2);
    Files::Write(file, R"({"unlocked":5})");
    // The result is ignored on purpose: the call is made for its side effect of rewriting the
    // plain JSON file, which the next line reads as MessagePack.
    RecordLogic::GetData<SaveConfig>("", "SaveConfig", false, false);
    EXPECT_EQ(SaveSerializer::Deserialize<SaveConfig>(Stored(file).value()).value().unlocked, 5);
}

TEST_F(RecordLogicTest, AFailedWriteLeavesTheOldFileWhole) {
    Write(1);
    RecordLogic::AwaitWrites();
    // A folder in the place of the temporary file makes the next write fail. The first save has to
    // be on disk before this, or it would fail too and there would be no old file to keep.
    fs::create_directory(root / "SaveConfig.json.tmp");
    Write(2);
    RecordLogic::AwaitWrites();
    EXPECT_EQ(RecordLogic::Writer().TakeFailures().size(), 1u);
    EXPECT_EQ(SaveSerializer::Deserialize<SaveConfig>(Files::Read(file).value()).value().unlocked, 1);
}

TEST_F(RecordLogicTest, ListsOnlySaveFiles) {
    EXPECT_FALSE(RecordLogic::ListDir(""));
    Write(1);
    Files::Write(root / "notes.txt", "");
    Files::Write(root / "Folder.json/Inner.json", "");
    // Folder.json is skipped for being a folder, despite its ending. The count below goes into
    // subfolders and takes any file: settings, notes and Inner.json.
    EXPECT_EQ(RecordLogic::ListDir(""), std::vector<std::string>{"SaveConfig"});
    EXPECT_EQ(RecordLogic::_GetFileCount(root), 3);
}

TEST_F(RecordLogicTest, ClearingFollowsNoSymbolicLink) {
    const fs::path outside = DataFolder() / "Documents";
    Files::Write(outside / "letter", "keep me");
    Files::Write(root / "Player/Save1.json", "");
    // One link lies directly in the root and one deeper, since a recursive delete could follow
    // either out of the save folder.
    fs::create_directory_symlink(outside, root / "link");
    fs::create_directory_symlink(outside, root / "Player/link");
    RecordLogic::ClearAllStorage();
    EXPECT_TRUE(fs::is_empty(root));

    fs::remove(root);
    // Now the root itself is the link. Were it still one after clearing, is_empty would look into
    // Documents and find the letter, so the root has to become a real, empty folder.
    fs::create_directory_symlink(outside, root);
    RecordLogic::ClearAllStorage();
    EXPECT_TRUE(fs::is_empty(root));
    EXPECT_EQ(Files::Read(outside / "letter"), "keep me");
}

TEST_F(RecordLogicTest, TheAccountFileIsEncipheredAndNeverThrows) {
    const GameSave& files = GameSave::Instance();
    EXPECT_FALSE(Read());  // the empty settings file that GameSave makes
    EXPECT_FALSE(files.GetEncrptedData<AccountSaveData>("Account.json"));
    EXPECT_EQ(TakeFailures(), 0);

    files.SaveEncryptedData("Account.json", AccountSaveData{"a rather long account id", 70});
    // The second record is shorter than the first, so leftover bytes of the longer one would show
    // in the exact comparison.
    files.SaveEncryptedData("Account.json", AccountSaveData{std::nullopt, 7});
    EXPECT_EQ(RecordLogic::Decipher(Stored(root / "Account.json").value()), R"({"accountId":null,"diamond":7})");
    EXPECT_EQ(files.GetEncrptedData<AccountSaveData>("Account.json").value().diamond, 7);

    Files::Write(root / "Account.json", "garbage");
    // Unlike a missing file, which is silent, unreadable content is reported as one failure, and
    // neither throws.
    EXPECT_FALSE(files.GetEncrptedData<AccountSaveData>("Account.json"));
    EXPECT_EQ(TakeFailures(), 1);
}
