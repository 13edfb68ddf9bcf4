/*
 * Covers what is kept on disk, from whole files through serialized values and key-value stores to
 * the settings read from them. StorageManager takes names relative to its Storage folder, while
 * FileUtils and the Core classes are given full paths through PathOf, all inside the test's data
 * folder. Some of these report a failure by throwing, others by logging it and returning a plain
 * result. For the latter the tests also check the failure count, which tells an expected absence
 * from a real error.
 */
#include "framework/core/storage/Storage.h"

#include <gmock/gmock.h>

#include "engine/Files.h"
#include "engine/Resources.h"
#include "framework/client/settings/Environment.h"
#include "framework/client/settings/ProjectConfig.h"
#include "framework/client/settings/Settings.h"
#include "framework/client/storage/FileUtils.h"
#include "framework/client/storage/SerializeManager.h"
#include "framework/client/storage/StorageManager.h"
#include "framework/core/crypto/CodecUtils.h"
#include "framework/core/storage/KvStorage.h"
#include "support/FrameworkTest.h"

using namespace Narvo;
using Client::ProjectConfig;
using engine::Json;
using testing::ElementsAre;
namespace Files = engine::Files;
namespace fs = std::filesystem;

namespace {

struct Lineup {
    std::string Club;
    std::vector<int> Order;
    std::optional<double> Rating;

    bool operator==(const Lineup&) const = default;
    // The order here is the order of the members in the JSON text.
    static constexpr auto Fields =
        std::tuple{Field{"Club", &Lineup::Club}, Field{"Order", &Lineup::Order}, Field{"Rating", &Lineup::Rating}};
};

class StorageTest : public FrameworkTest {
protected:
    std::string PathOf(const std::string& name) const { return DataFolder() / name; }
};

using SettingsTest = StorageTest;

}  // namespace

TEST_F(StorageTest, StoredFilesAreOwnerOnlyAndNeverHalfWritten) {
    auto& storage = StorageManager::Instance();
    storage.Store("session.txt", "tökén");
    EXPECT_EQ(fs::status(PathOf("Storage/session.txt")).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // The temporary file's name is taken, so this write fails before it reaches the real file.
    fs::create_directory(PathOf("Storage/session.txt.tmp"));
    EXPECT_THROW(storage.Store("session.txt", "other"), fs::filesystem_error);
    EXPECT_EQ(storage.Load("session.txt"), "tökén");
    EXPECT_EQ(Logged("Init Internal Storage Path: "), 1);
}

// A file stored behind the frames is what the storage reads next; a write that fails is logged once the storage is
// used again, and leaves the file as it was.
TEST_F(StorageTest, StoredLaterIsReadAsStoredOrLoggedAsFailed) {
    auto& storage = StorageManager::Instance();
    storage.StoreLater("account.txt", "first");
    // Both writes are pending at once and must land in the order given, or "first" could win.
    storage.StoreLater("account.txt", "second");
    EXPECT_EQ(storage.Load("account.txt"), "second");
    EXPECT_EQ(fs::status(PathOf("Storage/account.txt")).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    fs::create_directory(PathOf("Storage/account.txt.tmp"));
    storage.StoreLater("account.txt", "third");
    // Any use of the storage brings out the failure of an earlier write; Exists is enough, and its
    // own answer is unaffected.
    EXPECT_TRUE(storage.Exists("account.txt"));
    EXPECT_EQ(Logged("account.txt.tmp"), 1);
    EXPECT_EQ(TakeFailures(), 1);
    EXPECT_EQ(storage.Load("account.txt"), "second");
    EXPECT_EQ(Logged("account.txt.tmp"), 1) << "logged once";
}

TEST_F(StorageTest, MissingIsNotEmpty) {
    auto& storage = StorageManager::Instance();
    // A missing parent folder is not created on the way, it has to be made first.
    EXPECT_THROW(storage.StoreBytes("sub/empty", ""), fs::filesystem_error);
    storage.CreateDirectory("sub");
    storage.StoreBytes("sub/empty", "");
    EXPECT_EQ(storage.LoadBytes("sub/empty"), "");
    EXPECT_TRUE(storage.Delete("sub/empty"));
    // Deleting what is already gone counts as success.
    EXPECT_TRUE(storage.Delete("sub/empty"));
    EXPECT_EQ(storage.LoadBytes("sub/empty"), std::nullopt);
    EXPECT_EQ(Logged("Read File Bytes: "), 1);

    // Replacing text in a missing file does nothing and must not create the file.
    FileUtils::ReplaceFileContent(PathOf("text"), "a", "b");
    EXPECT_FALSE(FileUtils::Exists(PathOf("text")));
    FileUtils::WriteFile(PathOf("text"),
                         "\xEF\xBB\xBF"
                         "banana");
    // The file exists, so its content must survive this call; emptying it would leave nothing to
    // replace.
    FileUtils::CreateFile(PathOf("text"));
    FileUtils::ReplaceFileContent(PathOf("text"), "a", "o");
    // The byte order mark written above is gone: it is skipped on reading and not written back.
    EXPECT_EQ(FileUtils::ReadFileBytes(PathOf("text")), "bonono");
}

TEST_F(StorageTest, SerializersRoundTripAndRefuseDamage) {
    const auto& manager = SerializeManager::Instance();
    const Lineup lineup{"Herons", {3, 1}, std::nullopt};
    EXPECT_EQ(manager.Serialize(lineup, SerializeType::Json), R"({"Club":"Herons","Order":[3,1],"Rating":null})");
    EXPECT_EQ(CodecUtils::Hex(manager.Serialize(lineup.Order, SerializeType::MessagePack)), "920301");

    for (const auto type : {SerializeType::Json, SerializeType::EncyptJson, SerializeType::MessagePack,
                            SerializeType::EncryptMessagePack}) {
        const std::string bytes = manager.Serialize(lineup, type);
        const bool enciphered = type == SerializeType::EncyptJson || type == SerializeType::EncryptMessagePack;
        // The club's name is readable in the plain forms and must not be in the enciphered ones.
        EXPECT_EQ(bytes.find("Herons") == std::string::npos, enciphered);
        EXPECT_EQ(manager.Deserialize<Lineup>(bytes, type), lineup);
        // Losing a single byte at the end must be noticed in all four forms, rather than yield a
        // partly filled value.
        EXPECT_ANY_THROW(manager.Deserialize<Lineup>(bytes.substr(0, bytes.size() - 1), type));
    }
    // 4294967296 is 2 to the power of 32 and does not fit an int. It must be refused, as cutting
    // it down would silently give 0.
    EXPECT_ANY_THROW(manager.Deserialize<Lineup>(R"({"Order":[4294967296]})", SerializeType::Json));
    // Each byte opens an array of one element, so this nests 1048576 levels deep. It has to end in
    // an exception before recursion exhausts the stack.
    EXPECT_ANY_THROW(manager.Deserialize<Json>(std::string(1 << 20, '\x91'), SerializeType::MessagePack));
}

TEST_F(StorageTest, TheFileOperatorLogsAllButAMissingFile) {
    Core::FileOperator files;
    EXPECT_EQ(files.ReadFile(PathOf("absent")), std::nullopt);
    EXPECT_TRUE(files.DeleteFile(PathOf("absent")));
    EXPECT_TRUE(files.CreateDirectory(PathOf("a/b")));
    EXPECT_TRUE(files.CreateFile(PathOf("a/b/c")));
    EXPECT_FALSE(files.CreateFile(PathOf("a/b/c")));
    EXPECT_EQ(TakeFailures(), 0);

    // The result is the same as for an absent file, but here the folder is missing too, and that
    // is logged as a failure.
    EXPECT_EQ(files.ReadFile(PathOf("no/folder")), std::nullopt);
    EXPECT_FALSE(files.WriteFile(PathOf("no/folder"), "x"));
    // The folder is not empty, so it is removed only when the flag asks for its contents to go as
    // well.
    EXPECT_FALSE(files.DeleteDirectory(PathOf("a"), false));
    EXPECT_EQ(TakeFailures(), 3);
    EXPECT_TRUE(files.DeleteDirectory(PathOf("a"), true));
    EXPECT_FALSE(files.IsDirectoryExist(PathOf("a")));
}

TEST_F(StorageTest, AMultiStorageSavesThroughEachStrategyAndLoadsFromTheFirstThatHasIt) {
    struct Memory : Core::StorageBase {
        using StorageBase::StorageBase;
        void SaveInternal(const std::string&, const std::string& bytes) override { Writes.push_back(bytes); }
        // Reports every value as absent, so a load has to move on to the file storage behind it.
        engine::Task<std::optional<std::string>> LoadInternal(std::string) override { co_return std::nullopt; }
        std::vector<std::string> Writes;
    };
    Core::Timer timer;
    const auto memory = std::make_shared<Memory>(nullptr, std::make_shared<Core::StorageSaveInterval>(timer, 1000));
    Core::MultiStorage storage(std::make_shared<Core::MultiStorage::StorageList>(
        Core::MultiStorage::StorageList{memory, std::make_shared<Core::FileStorage>()}));

    EXPECT_EQ(storage.Load<int>(PathOf("score")).Result(), std::nullopt);
    storage.Save<int>(PathOf("score"), 1);
    storage.Save<int>(PathOf("score"), 2);
    EXPECT_EQ(storage.Load<int>(PathOf("score")).Result(), 2);
    // The interval strategy holds saves back until the timer ticks, while the file storage has
    // already written both. The two saves then become one write of the latest value.
    EXPECT_TRUE(memory->Writes.empty());
    timer.Tick();
    EXPECT_THAT(memory->Writes, ElementsAre("2"));
}

TEST_F(StorageTest, TheKeyValueStoreIsOneJsonObjectOfTexts) {
    Core::KvStorage store(PathOf("kv"));
    // Until Init has run there is no object to look in, which is an error and not the same as a
    // missing key.
    EXPECT_THROW(store.HasKey("runs"), std::bad_optional_access);
    ASSERT_TRUE(store.Init().Result());
    // Nothing changes, so nothing is written and the file is not created.
    store.DeleteKey("absent");
    EXPECT_FALSE(fs::exists(PathOf("kv")));
    store.SetInt("runs", -3);
    store.SetDouble("average", 0.1 + 0.2);
    // As a double, 0.1 + 0.2 is 0.30000000000000004. It is stored with fewer digits, so it reads
    // back as exactly 0.3.
    EXPECT_EQ(Files::Read(PathOf("kv")), R"({"runs":"-3","average":"0.3"})");

    Core::KvStorage again(PathOf("kv"));
    ASSERT_TRUE(again.Init().Result());
    EXPECT_EQ(again.GetInt("runs", 0), -3);
    EXPECT_EQ(again.GetDouble("average", 0), 0.3);
    again.DeleteAllKey();
    EXPECT_EQ(Files::Read(PathOf("kv")), "{}");

    Files::Write(PathOf("kv"), "{");
    EXPECT_ANY_THROW(store.Init().Result());
    // The failed Init leaves the values already held in place. This store still has its own
    // "runs", although the other one has emptied the file.
    EXPECT_TRUE(store.HasKey("runs"));
}

TEST_F(SettingsTest, TheDataFolderOverridesMemberByMember) {
    const Settings packed = Settings::Current();
    EXPECT_FALSE(packed.NamesAHost());
    EXPECT_EQ(packed.SignKey, "");

    Files::Write(PathOf("settings.json"), R"({"WalletHost": "https://wallet.example", "DesKey": "12345678"})");
    const Settings changed = Settings::Load();
    EXPECT_TRUE(changed.NamesAHost());
    // A member the file does not name keeps its packed value. So does DesKey below, although the
    // file does name it.
    EXPECT_EQ(changed.OpeningDiamonds, packed.OpeningDiamonds);
    EXPECT_EQ(changed.DesKey, packed.DesKey);

    Files::Write(PathOf("settings.json"), R"({"SignKey": "secret", "OpeningDiamonds": "many"})");
    EXPECT_EQ(Settings::Load().SignKey, "");
    EXPECT_EQ(TakeFailures(), 1);
    // The message must not quote the file's content, since a sign key may stand in it.
    EXPECT_EQ(Logged("secret"), 0);
}

TEST_F(SettingsTest, ProjectSettingsKeepTheirJsonTypes) {
    EXPECT_EQ(ProjectConfig::ProductId(), "dugout");
    ProjectConfig::SetConfigs(Json::parse(
        R"({"bundle_code": 12.0, "game_id": 12.5, "big": 2147483648, "nested": [1], "channel_id": "store"})"));
    // 12.0 is a whole number and is accepted as an int. 12.5 stays a double, so reading it as the
    // int game id throws.
    EXPECT_EQ(ProjectConfig::BundleCode(), 12);
    EXPECT_THROW(ProjectConfig::GameId(), std::bad_any_cast);
    // One more than the largest int, so it is available as a double.
    EXPECT_EQ(ProjectConfig::GetConfig("big", 0.0), 2147483648.0);
    EXPECT_EQ(ProjectConfig::GetConfig("nested", Json()), Json::array({1}));
    EXPECT_FALSE(ProjectConfig::IsInternational());

    engine::Resources::AddFolder(DataFolder());
    Files::Write(PathOf("ProjectConfig.json"), "[]");
    Client::LocalProjectConfigLoader::LoadProjectConfig();
    EXPECT_EQ(Logged("LoadProjectConfig Catch Exception: "), 1);
    EXPECT_EQ(TakeFailures(), 1);
    // An array is no set of members: the loader logs that and leaves the earlier values untouched.
    EXPECT_EQ(ProjectConfig::BundleCode(), 12);
}

TEST_F(SettingsTest, TheBuiltEnvironmentHoldsItsReadableSource) {
    ASSERT_TRUE(Environment::LoadResource());
    const Json source = Json::parse(engine::Resources::Load("Environment.json").value());
    // An empty prefix matches every key, so this compares the number of entries.
    EXPECT_EQ(Environment::GetContainKeys("").size(), source.size());
    EXPECT_EQ(Environment::GetValue("channel_id", "unknown"), source["channel_id"].get<std::string>());
    // The default is true, so a missing key would fail the check.
    EXPECT_FALSE(Environment::GetValue("enable_debug_model", true));
}

TEST_F(SettingsTest, TheEnvironmentKeepsOrderAndTypes) {
    Environment::SetValue("sdk_b", 1);
    Environment::SetValue("platform", "Linux");
    Environment::SetValue("sdk_a", true);
    // Changing a value keeps the key's place: sdk_b stays ahead of sdk_a although it is set last.
    Environment::SetValue("sdk_b", 2.5);
    EXPECT_THAT(Environment::GetContainKeys("sdk_"), ElementsAre("sdk_b", "sdk_a"));
    EXPECT_EQ(Environment::GetEnvironmentData(), "sdk_b:2.5\nplatform:Linux\nsdk_a:True\n");
    // The stored value is a double, so asking for a bool gives the default and logs one failure.
    EXPECT_FALSE(Environment::GetValue("sdk_b", false));
    EXPECT_EQ(TakeFailures(), 1);
}
