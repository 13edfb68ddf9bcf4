#include <gmock/gmock.h>

#include "engine/Files.h"
#include "engine/Resources.h"
#include "framework/client/config/GameConfigManager.h"
#include "framework/client/config/SingletonGameConfigBase.h"
#include "framework/client/settings/Settings.h"
#include "framework/core/config/GameConfigTable.h"
#include "framework/core/crypto/DesEncryptor.h"
#include "framework/core/tables/CsvDataParser.h"
#include "support/FrameworkTest.h"

using namespace Narvo;
using namespace std::literals;
using testing::ElementsAre;

namespace {

class GameConfigsTest : public FrameworkTest {
protected:
    GameConfigsTest() {
        engine::Resources::AddFolder(DataFolder());
        Pack("bats", "id,name,sizes\r\n5,ash<br>wood,1||2|\r\n7,maple,x\r\n5,birch,3\r\n");
    }

    void Pack(const std::string& name, const std::string& csv) {
        engine::Files::Write(DataFolder() / (name + ".bytes"), DesEncryptor::Encrypt(csv, Settings::Current().DesKey));
    }
};

struct Bat : IConfig, IGameConfig {
    int cfg_id() const override { return Id; }
    void FromRow(const DataRow& row) override { Name = row.getKeyString("name"); }
    void fromRow(const DataRow& row) override {
        Id = row.getInt32("id");
        FromRow(row);
        Sizes = row.getInt32Array("sizes");
    }

    int Id = 0;
    std::string Name;
    std::vector<int> Sizes;
};

struct CorkedBat : Bat {};

struct BatRack : GameConfigManager<std::optional<int>, Bat> {
    BatRack() : GameConfigManager("bats", LoadLater{}) {}
    void OnConfigLoaded(const std::optional<int>& key, Bat&) override { Steps.push_back(*key); }
    void OnConfigAllLoaded() override { Steps.push_back(0); }

    std::vector<int> Steps;
};

struct Rules : SingletonGameConfigBase {
    Rules() : SingletonGameConfigBase("rules") {}
    void FromRow(const DataRow& row) override { Innings = row.getInt32("innings"); }
    void OnConfigLoaded() override { ++Loads; }

    int Innings = 0;
    int Loads = 0;
};

struct Seat : Core::IGameConfig, Core::IGameConfigT1<int>, Core::IGameConfigT3<int, std::string, int> {
    void Unpack(const Core::DataRow& row) override {
        std::tie(Stand, Row, Number) = std::tuple(row.Get<int>("stand"), row.GetString("row"), row.Get<int>(2));
    }
    void Unpack(Core::BinaryReader& reader) override { Number = reader.ReadInt32(); }
    int GetKey() const override { return Number; }
    int GetKey1() const override { return Stand; }
    std::string GetKey2() const override { return Row; }
    int GetKey3() const override { return Number; }

    int Stand = 0;
    std::string Row;
    int Number = 0;
};

struct SeatLoader : Core::IGameConfigLoader {
    std::optional<std::string> Load(const std::string& name) override {
        if (name == "csv") return "stand,row,number\n1,B,10\n1,A,11\n2,A,12\n1,B,13";
        if (name == "binary") return "\2\0\0\0\7\0\0\0\x08\0\0\0"s;
        if (name == "cut") return "\3\0\0\0\1\0\0\0\2"s;
        return std::nullopt;
    }
    engine::Task<std::optional<std::string>> LoadAsync(std::string name) override {
        co_await engine::Yield();
        co_return Load(name);
    }
};

std::vector<int> Numbers(const std::vector<std::shared_ptr<Seat>>& seats) {
    std::vector<int> numbers;
    for (const auto& seat : seats) numbers.push_back(seat->Number);
    return numbers;
}

}  // namespace

TEST_F(GameConfigsTest, TablesAreCachedUntilAReload) {
    auto& tables = ConfigManager::getInstance();
    EXPECT_EQ(tables.getValue("bats", "name", 5), "ash\nwood");
    EXPECT_THAT(tables.getDataRow("bats", 5)->getInt32Array("sizes"), ElementsAre(1, 2));
    EXPECT_THROW(tables.getValue("bats", "name", 6), std::out_of_range);

    EXPECT_FALSE(tables.getDataRow("gloves", 1));
    EXPECT_EQ(Logged("gloves is null ,can not load"), 1);
    EXPECT_EQ(TakeFailures(), 1);
    Pack("gloves", "id\n1");
    EXPECT_FALSE(tables.getDataRow("gloves", 1));
    tables.getConfigTable("gloves", true);
    EXPECT_TRUE(tables.getDataRow("gloves", 1));
}

TEST_F(GameConfigsTest, TheManagerByIdKeepsBadRowsAndTheLastOfAnId) {
    GameConfigManager<Bat> bats("bats");
    EXPECT_EQ(bats.getConfig(5)->Name, "birch");
    EXPECT_EQ(bats.getConfig(7)->Name, "maple");
    EXPECT_EQ(bats.getAllConfig().size(), 2u);
    EXPECT_EQ(Logged("Table name:bats, error:"), 1);
    EXPECT_FALSE(bats.getConfig<CorkedBat>(5));
    bats._addConfigs<CorkedBat>("bats");
    EXPECT_TRUE(bats.getConfig<CorkedBat>(5));
    EXPECT_EQ(TakeFailures(), 2);
}

TEST_F(GameConfigsTest, TheManagerByKeyStopsAtARepeatedKey) {
    BatRack rack;
    EXPECT_THROW(rack.Load(), std::invalid_argument);
    rack.Load();
    EXPECT_THAT(rack.Steps, ElementsAre(5, 7));
    EXPECT_EQ(rack.GetConfig(7)->Name, "maple");

    Pack("bats", "id,name\n9,bamboo");
    rack.Load(true);
    EXPECT_THAT(rack.Steps, ElementsAre(5, 7, 9, 0));
    EXPECT_FALSE(rack.getConfig(7));
    EXPECT_EQ((GameConfigManager<std::string, Bat>("bats").GetConfig("9")->Name), "bamboo");
}

TEST_F(GameConfigsTest, ASingleRowConfigLoadsOnceAndRetriesAfterAFailure) {
    Rules rules;
    Pack("rules", "innings\nnine");
    EXPECT_THROW(rules.Load(), FormatError);
    Pack("rules", "innings\n9\n7");
    rules.Load();
    rules.Load();
    EXPECT_EQ(std::pair(rules.Innings, rules.Loads), std::pair(9, 1));
}

TEST_F(GameConfigsTest, RowsFollowTheColumnsOfTheirTable) {
    auto table = Core::CsvDataParser().Parse("a,b,c\n1,2,3:4|5:6\n7");
    table.AddColumn("d", {"x"});
    table.RemoveField("e");
    EXPECT_THAT(*table.Fileds, ElementsAre("a", "b", "c"));
    table.RemoveField("b");
    table.AddColumn("d", {"x", "y"});
    EXPECT_EQ(table.DataRows[1].GetString("d"), "y");

    const auto& row = table.DataRows[0];
    EXPECT_THAT(row.GetListList<int>("c"), ElementsAre(ElementsAre(3, 4), ElementsAre(5, 6)));
    EXPECT_EQ((row.GetDict<int, int>(1).at(5)), 6);
    EXPECT_THROW(row.GetString("b"), std::out_of_range);
    engine::FrameLoop::RunFrames(1);
    for (const auto* line : {"Invalid Data Count", "Invalid Field: e", "Filed: b, All Fields Are: a,c,d"})
        EXPECT_EQ(Logged(line), 1) << line;
}

TEST_F(GameConfigsTest, KeyedTablesFindTheirObjectsAndRefuseARepeatedKey) {
    SeatLoader loader;
    Core::GameConfigTableT3<int, std::string, int, Seat> byPlace;
    ASSERT_TRUE(byPlace.Load("csv", loader, Core::CsvGameConfigParser()));
    EXPECT_THAT(Numbers(byPlace.GetConfigs(1)), ElementsAre(10, 13, 11));
    EXPECT_THAT(Numbers(byPlace.GetConfigs(1, "B")), ElementsAre(10, 13));
    EXPECT_TRUE(byPlace.GetConfigs(3).empty());
    EXPECT_EQ(byPlace.GetConfig(2, "A", 12)->Number, 12);
    EXPECT_FALSE(byPlace.GetConfig(2, "B", 12));

    Core::GameConfigTableT2<int, std::string, Seat> byRow;
    EXPECT_THROW(byRow.Load("csv", loader, Core::CsvGameConfigParser()), std::invalid_argument);
    EXPECT_EQ(byRow.GetAllConfig().size(), 4u);
    EXPECT_EQ(byRow.GetConfig(1, "B")->Number, 10);

    Core::GameConfigTableT1<int, Seat> byNumber;
    const auto load = [&](const char* name) {
        return engine::FrameLoop::Await(
            byNumber.LoadAsync(name, std::make_shared<SeatLoader>(), std::make_shared<Core::BinaryGameConfigParser>()));
    };
    EXPECT_FALSE(load("none"));
    EXPECT_ANY_THROW(load("cut"));
    EXPECT_TRUE(load("binary"));
    EXPECT_THAT(Numbers(byNumber.GetAllConfig()), ElementsAre(7, 8));
    EXPECT_EQ(byNumber.GetConfig(8)->Number, 8);
    EXPECT_EQ(Logged("Load Table none Failed"), 1);
    EXPECT_EQ(Logged("Can not find config with key1: 2, key2: B, key3: 12"), 1);
}
