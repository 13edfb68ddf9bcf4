/*
 * Loads tables from text, bytes and files and checks what is left after good, broken and repeated
 * loads. A bad table does not throw: the failure is logged and told once, and lookups find no row.
 * Rows are handed out as handles that outlive their table, which lets a career reload the
 * versioned tables while old rows are still in use. The last tests cover which tables depend on
 * the data version and what a second full load replaces.
 */
#include "game/config/ConfigManger.h"

#include <gmock/gmock.h>

#include "engine/Random.h"
#include "game/config/AllTables.h"
#include "game/config/ConfigLoader.h"
#include "game/config/ConfigTest.h"
#include "game/config/GameConst.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;

using ConfigMangerTest = ConfigTest;

TEST_F(ConfigMangerTest, AMissingResourceLeavesAnEmptyTable) {
    EXPECT_FALSE(Tables().GetTable<AgeConfigTable>());
    // A table that was never loaded is an error, while one that failed to load counts as empty and
    // gives a null row.
    EXPECT_ANY_THROW(FindConfig<AgeConfig>(15));

    Tables().LoadTable<AgeConfigTable>("cfg_nothing");

    EXPECT_EQ(Logged("load data table <config/cfg_nothing> with exception:"), 1);
    EXPECT_EQ(TakeFailures(), 1);
    EXPECT_FALSE(FindConfig<AgeConfig>(15));
}

TEST_F(ConfigMangerTest, OneBadCellEmptiesACsvTable) {
    // A cell that is no number, an empty cell and a text without even a header. In the first two
    // the good row 15 is lost as well, since a CSV table is taken whole or not at all.
    for (const char* text : {"id,Level\n15,3\n16,x\n", "id,Level\n15,3\n16,\n", ""}) {
        EXPECT_TRUE(LoadCsv<AgeConfigTable>(text).GetConfigList().empty()) << text;
        EXPECT_EQ(TakeFailures(), 1) << text;
    }
}

TEST_F(ConfigMangerTest, TheFirstRowOfAnIdAnswers) {
    // Column names match in either case. The second row 7 stays in the list, but lookups by id go
    // to the first, and the clash is logged.
    const auto& table = LoadCsv<AgeConfigTable>("ID,level\n7,1\n7,2\n");

    EXPECT_EQ(table.GetConfigList().size(), 2u);
    EXPECT_EQ(table.GetConfigByID(7)->Level, 1);
    EXPECT_EQ(Logged("table config/sample An item with the same key has already been added. Key: 7"), 1);
}

TEST_F(ConfigMangerTest, ATableStaysUntilItIsRemoved) {
    const auto row = LoadCsv<AgeConfigTable>("id,Level\n15,1\n").GetConfigByID(15);
    WriteResource("other.csv", "id,Level\n15,2\n");

    // The table is already there, so the new file is not taken and level 1 remains.
    Tables().LoadTable<AgeConfigTable>("other");
    EXPECT_EQ(FindConfig<AgeConfig>(15)->Level, 1);

    Tables().RemoveTable<AgeConfigTable>();
    // Removing a table that is already gone does nothing.
    Tables().RemoveTable<AgeConfigTable>();
    EXPECT_FALSE(Tables().GetTable<AgeConfigTable>());
    Tables().LoadTable<AgeConfigTable>("other");
    EXPECT_EQ(FindConfig<AgeConfig>(15)->Level, 2);
    // The handle still shows the old data after its table was removed and replaced.
    EXPECT_EQ(row->Level, 1);
}

TEST_F(ConfigMangerTest, ARowOutlivesAnyNumberOfReloadsAndTheSameDataIsHeldOnce) {
    const auto load = [this](int level) {
        // A bare pointer, which keeps nothing alive by itself; the tests below rely on the rows
        // being kept elsewhere.
        return LoadCsv<AgeConfigTable>("id,Level\n15," + std::to_string(level)).GetConfigByID(15).Get();
    };
    const AgeConfig* first = load(0);
    for (int level = 1; level <= 50; ++level) EXPECT_EQ(load(level)->Level, level);

    EXPECT_EQ(first->Level, 0);
    // The same text gives the same address after fifty other loads, so equal data is stored once
    // and reloading does not pile up copies.
    EXPECT_EQ(load(0), first);
}

TEST_F(ConfigMangerTest, ReadsAClubByteForByte) {
    // The s suffix keeps the full length; a plain C string would end at the first zero byte. The
    // text after the last field shows that bytes left over are no error.
    const auto bytes =
        "\1\0\0\0"  // one row
        "\xED\x8A\1\0"
        "\1c"
        "\3Owl"  // id, names
        "\x2A\0\0\0"
        "\xFE\3"
        "\2\0\0\0"  // icon, league, country
        "\3"
        "\7\0\0\0"
        "\xFF\xFF"  // type, captain, coach
        "\x64\0\0\0"
        "\xC8\0\0\0"  // salaries
        "\0\0\xC0\x3F"
        "\4"  // prestige, grade
        "\2\0\0\0\x63\1"
        "\xFF\xFF"
        "\1L"  // formations, tactics and default formation, logo
        "ignored"s;

    const auto club = LoadBinary<ClubConfigTable>(bytes).GetConfigByID(101101);

    EXPECT_EQ(club->name(), "Owl");
    EXPECT_EQ(club->icon, "42");
    EXPECT_EQ(club->prestige, 1.5f);
    EXPECT_EQ(club->teamLogo, "L");
    EXPECT_THAT(club->GetFormations(), ElementsAre(99, 1));
    EXPECT_THAT((std::vector{club->league, club->country, club->type, club->captain, club->coach, club->GetSalaryBase(),
                             club->CoachSalaryBase, club->Grade, club->TacticsId, club->DefaultFormation}),
                ElementsAre(1022, 2, 3, 7, 65535, 100, 200, 4, 255, 255));
}

TEST_F(ConfigMangerTest, ACutBinaryTableKeepsItsCompleteRows) {
    const auto row = [](char id) { return id + "\0\xFE\3\1\1"s + std::string(8, '\0'); };
    const auto bytes = "\3\0\0\0"s + row(1) + row(2) + row(3);

    for (std::size_t size = 0; size < bytes.size(); ++size) {
        const auto& table = LoadBinary<RoundConfigTable>(bytes.substr(0, size));
        // Four bytes hold the row count and each row takes 14. Cut at 31 bytes, (31 - 4) / 14
        // leaves one whole row; at 32 there are two.
        EXPECT_EQ(table.GetDataDictionary().size(), size < 4 ? 0 : (size - 4) / row(1).size()) << size;
        // The loop stops one byte short of the full table, so every size is a cut and is told
        // once.
        EXPECT_EQ(TakeFailures(), 1) << size;
    }
}

TEST_F(ConfigMangerTest, ImpossibleBinaryTablesAreLogged) {
    EXPECT_TRUE(LoadBinary<AgeConfigTable>("\1\0\0\0"s + std::string(64, '\0')).GetConfigList().empty());
    // Only the four bytes of the row count are given, so there is no row to read, however many are
    // announced.
    EXPECT_TRUE(LoadBinary<RoundConfigTable>("\xFF\xFF\xFF\x7F").GetConfigList().empty());
    EXPECT_TRUE(LoadBinary<RoundConfigTable>("\xFF\xFF\xFF\xFF").GetConfigList().empty());
    EXPECT_EQ(TakeFailures(), 3);
}

TEST_F(ConfigMangerTest, GarbledTablesNeverThrow) {
    // Takes its copy by value, so each round damages a fresh table and not the result of the last
    // one.
    const auto garble = [](std::string bytes) {
        const int size = static_cast<int>(bytes.size());
        for (int i = 0; i < 8; ++i)
            bytes[engine::Random::Range(0, size)] = static_cast<char>(engine::Random::Range(0, 256));
        return bytes;
    };
    const auto clubs = engine::Resources::Load("config/cfg_club.bin").value();
    const auto leagues = engine::Resources::Load("config/cfg_league.csv").value();

    for (int i = 0; i < 40; ++i) {
        LoadBinary<ClubConfigTable>(garble(clubs));
        LoadCsv<LeagueConfigTable>(garble(leagues));
    }

    // Chance decides how many tables break, as a changed byte may still be readable. So the
    // failures told are matched with those logged, and at least one is required.
    EXPECT_EQ(TakeFailures(), Logged("with exception:"));
    EXPECT_GT(Logged("with exception:"), 0);
}

TEST_F(ConfigMangerTest, TheDataVersionChoosesTheSuffix) {
    // Versions before 202305 count as 0, which stands for the file without a suffix.
    EXPECT_EQ(ConfigLoader::TableVersion(202304), 0);
    EXPECT_EQ(ConfigLoader::TableVersion(202305), 202305);
    EXPECT_EQ(ConfigLoader::VersionedLoads(202304).front().Name, "cfg_club");
    EXPECT_EQ(ConfigLoader::VersionedLoads(202305).front().Name, "cfg_club_202305");
    EXPECT_EQ(ConfigLoader::VersionedLoads(202305).back().Name, "cfg_battleMessage");
}

TEST_F(ConfigMangerTest, OpeningACareerReplacesOnlyTheVersionedTables) {
    ConfigLoader::LoadEverything(GameConst::NEW_CONFIG_VER);
    const auto league = FindConfig<LeagueConfig>(GameConst::DEFAULT_LEAGUE_ID);
    const auto club = FindConfig<ClubConfig>(GameConst::FIRST_CLUB_ID);

    // Both files change on disk, but only the club table depends on the version, so only its
    // change may show after the second load.
    WriteResource("cfg_league.csv", "id\n1\n");
    WriteResource("cfg_club_202311.bin", "\0\0\0\0"s);  // no rows
    ConfigLoader::LoadEverything(GameConst::NEW_CONFIG_VER);
    EXPECT_EQ(FindConfig<LeagueConfig>(league->id), league);
    EXPECT_FALSE(FindConfig<ClubConfig>(club->id));
    // The load is logged even when the table in place is kept, hence two lines for the league as
    // well.
    EXPECT_EQ(Logged("load table cfg_league"), 2);
    EXPECT_EQ(Logged("load binary table cfg_club_202311"), 2);

    // The versioned file still has no rows, so finding the club again means that this call reads
    // the club table from elsewhere.
    ConfigLoader::ReloadClubTable();
    EXPECT_EQ(FindConfig<ClubConfig>(club->id)->name(), club->name());
}

}  // namespace
