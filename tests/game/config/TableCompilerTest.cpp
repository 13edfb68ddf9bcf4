/*
 * Compiles CSV text to table bytes in memory and checks both sides of the contract: good rows come
 * back through the game's own loader, and bad input is refused with its file, line and cell. The
 * cases share Header, so cell numbers in messages count its columns, the note column included.
 */
#include "table-compiler/TableCompiler.h"

#include <gmock/gmock.h>

#include "game/config/ConfigTest.h"
#include "game/config/tables/PlayerConfig.h"

namespace {

using TableCompilerTest = ConfigTest;

const std::string Header =
    "Num,id,#note,name_cn,name_en,club,position,abilitys,Price,InitAge,NormalValue,AuctionValue,GrowType\n";

TEST_F(TableCompilerTest, TheGameReadsWhatItWrites) {
    // Num 255 and AuctionValue 65535 must survive unchanged, while 256 in Num is refused below.
    // The quoted name holds a comma that must not split the cell.
    const auto bytes = TableCompiler::Compile(
        "cfg_player.csv", Header + "255,7,lefty,,\"Peña, Jr.\",101101,8,40|255,1,2,3,65535,5\r\n\n");

    const auto player = LoadBinary<PlayerConfigTable>(bytes).GetConfigByID(7);

    EXPECT_EQ(player->name(), "Peña, Jr.");
    EXPECT_THAT(player->abilitys, testing::ElementsAre(40, 255));
    EXPECT_THAT((std::vector{player->Num, player->club, player->position, player->AuctionValue, player->GrowType}),
                testing::ElementsAre(255, 101101, 8, 65535, 5));
}

TEST_F(TableCompilerTest, NamesTheBadCell) {
    const auto good = Header + "1,1,,a,a,1,1,1,1,1,1,1,1\n\n";
    const std::pair<std::string, const char*> cases[]{
        {good + "256,2,,a,a,1,1,1,1,1,1,1,1", "cfg_player.csv:4:1: Num: '256'"},
        {good + "1,2,,a,a,,1,1,1,1,1,1,1", "cfg_player.csv:4:6: club: ''"},
        {good + "1,2,,a,a,1,1,1|x,1,1,1,1,1", "cfg_player.csv:4:8: abilitys: 'x'"},
        {good + "1,1,,a,a,1,1,1,1,1,1,1,1", "cfg_player.csv:4:2: id"},
        {good + "1,2,,a,a,1", "cfg_player.csv:4:7: 6 cells"},
        {good + "1,2,,a,\"a,1", "cfg_player.csv:4:5: a quote"},
        {"id,name_cn\n", "cfg_player.csv:1:3: the column name_en"},
        {"", "cfg_player.csv:1:1: the column id"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { TableCompiler::Compile("cfg_player.csv", bad.first); },
                    testing::ThrowsMessage<TableCompiler::SourceError>(testing::StartsWith(bad.second)));
    }
}

}  // namespace
