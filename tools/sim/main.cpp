// dugout-sim plays a career without screens and prints one JSON line for each season.

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/save/RecordManager.h"
#include "sim/HeadlessGame.h"
#include "sim/SeasonRun.h"

namespace {

// Positions count from 1, so a seed of 23 gives 23 % 10 + 1 = 4.
constexpr int FieldPositions = 10;

struct Options {
    std::string Data;
    std::uint64_t Seed = 0;
    // Without --seasons the count is never the practical limit, and the career runs until
    // retirement.
    int Seasons = std::numeric_limits<int>::max();
    bool Verbose = false;
};

// The clock, the random numbers and the data folder are shared by the whole process, so they are
// set up before the game is built and the records are asked for.
void Play(const Options& options) {
    engine::Clock::UseVirtual();
    engine::Random::Seed(options.Seed);
    engine::Application::OpenDataFolder(options.Data);
    HeadlessGame game;

    // An id of 0 means that there is no career to go on with.
    if (const int recordId = RecordManager::Instance().GetLastPlayerId(); recordId != 0) {
        game.OpenCareer(recordId);
    } else {
        game.RegisterCareer({.Position = static_cast<int>(options.Seed % FieldPositions) + 1});
    }
    game.FinishTutorial();

    // With 0 seasons the career is still opened and its tutorial finished, but no season is
    // played.
    for (int played = 0; played < options.Seasons; ++played) {
        const auto report = PlaySeason(game);
        if (!report) break;
        // std::endl flushes, so each season can be read as soon as it ends.
        std::cout << report->ToJson() << std::endl;
    }
    game.CloseCareer();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Plays a career without screens, as a sensible player would, and prints one JSON line a season.");
    app.add_option("--data", options.Data, "The data folder; its latest career goes on, or a new one begins")
        ->required()
        ->type_name("DIR");
    app.add_option("--seed", options.Seed, "The same seed plays the same career")->required()->type_name("N");
    app.add_option("--seasons", options.Seasons, "Stop after this many more seasons, not at retirement")
        ->check(CLI::NonNegativeNumber)
        ->type_name("N");
    app.add_flag("--verbose", options.Verbose, "Copy the whole log to standard error");
    // Returns from main on a bad option or --help, before anything is played.
    CLI11_PARSE(app, argc, argv);

    using engine::Log::Echo;
    engine::Log::SetEcho(options.Verbose ? Echo::Everything : Echo::Failures);
    engine::Log::Guard([&] { Play(options); });
    return engine::Log::FailureCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
