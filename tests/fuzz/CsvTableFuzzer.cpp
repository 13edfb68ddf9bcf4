// Any text as a table that somebody has edited: each reader gives rows or throws.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Log.h"
#include "framework/core/tables/CSVService.h"
#include "framework/core/tables/DataTable.h"
#include "game/config/AllTables.h"
#include "table-compiler/TableCompiler.h"

using engine::Log::Guard;

namespace {

// Each row type is loaded under its own Guard, so a text that one of them refuses is still tried
// as the next.
template <class... Rows>
void LoadAs(std::string_view text) {
    (Guard([&] { Narvo::CSVService::LoadObjects<Rows>(text); }), ...);
}

// Reads the same first cell as several types, each guarded on its own, because a cell that fits
// one getter may well be refused by another.
void ReadFirstCell(const Narvo::Config::DataRow& row) {
    Guard([&] { row.GetString("id"); });
    Guard([&] { row.GetInt64(0); });
    Guard([&] { row.GetFloat32Array(0); });
    Guard([&] { row.GetIntIntDic(0); });
    Guard([&] { row.GetBigNumber(0); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    LoadAs<AchievementConfig, FormationConfig, LangConfig, LeagueConfig, OptionsConfig, SkillTrainConfig>(text);
    for (const char* file : {"cfg_club.csv", "cfg_player.csv"}) Guard([&] { TableCompiler::Compile(file, text); });
    // Loading the table and fetching its first row happen inside the outer Guard, as either can
    // throw before a cell is read.
    Guard([&] { ReadFirstCell(Narvo::Config::CSVService::LoadTables(text).getDataRow(0)); });
    return 0;
}
