// Writes the bulk tables (rosters, coaches, fixtures, the level curve) from the tables that people write. Its output
// is committed and may be edited by hand afterwards, so the build never runs it:
//
//     build/dugout-world assets/config [SEED]

#include <cmath>
#include <fstream>
#include <iostream>

#include "People.h"
#include "Schedules.h"
#include "engine/Numbers.h"

namespace {

// Steep, because a match's experience grows with the player's levels, and the top league plays five times as often.
Sheet MakeLevelCurve() {
    Sheet sheet("id,level,totalExp,upExp");
    int total = 0;
    for (int level = 1; level <= 150; ++level) {
        const int step = engine::RoundToInt(2 + 1.2 * level + 8500 * std::pow(level / 100.0, 3.5)) * 10;
        sheet.Add(level, level, total, step);
        total += step;
    }
    return sheet;
}

void Generate(const std::filesystem::path& folder, std::uint64_t seed) {
    const auto read = [&](const std::string& table) { return ReadSheet(folder / (table + ".csv")); };
    const auto write = [&](const std::string& table, const Sheet& sheet) {
        std::ofstream file(folder / (table + ".csv"));
        if (!(file << sheet.Text() << std::flush)) throw std::runtime_error("Cannot write " + table);
    };

    People people(seed, read("cfg_club"), read("cfg_ability").back().Int("id"));
    write("cfg_player", people.MakePlayers());
    write("cfg_coach", people.MakeCoaches());
    write("cfg_round", MakeOpeningDays(read("cfg_league")));
    write("cfg_roundBattleRule", MakeFixtureRules());
    write("cfg_abilityLevel", MakeLevelCurve());
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc < 2 || argc > 3) throw std::invalid_argument("Usage: dugout-world FOLDER [SEED]");
        Generate(argv[1], argc == 3 ? std::stoull(argv[2]) : 1);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
