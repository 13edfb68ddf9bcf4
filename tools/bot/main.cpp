// Lets a bot play the whole application through its screens; see tests/play/README.md.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <unistd.h>

#include "bot/CareerBot.h"
#include "bot/RandomBot.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Strings.h"
#include "engine/TemporaryFolder.h"
#include "play/Playthrough.h"
#include "play/Preparation.h"
#include "play/SanitizerDefaults.h"
#include "play/Subprocess.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int MostTapsInASession = 400;
// Six hours, skipped on the virtual clock, so the next random session begins at another time of
// day.
constexpr int SecondsBetweenSessions = 6 * 60 * 60;
constexpr int HeirsAdvances = 10;
constexpr std::size_t JournalLinesShown = 40;

struct Options {
    std::string Bot;
    std::uint64_t Seed = 1;
    int Taps = 2000;
    std::string Goals;
    // Holds the data, the journal and failed.png; main fills it with a temporary folder when
    // --keep is absent.
    fs::path Folder;
    bool Draws = false;

    fs::path Journal() const { return Folder / "journal.txt"; }
};

std::vector<std::string> ReadJournal(const Options& options) {
    // Without a journal the list is empty, so the counts come to 0.
    return Strings::SplitNonEmpty(Files::Read(options.Journal()).value_or(""), '\n');
}

int CountInJournal(const Options& options, std::string_view piece) {
    return static_cast<int>(
        std::ranges::count_if(ReadJournal(options), [&](const auto& line) { return Strings::Contains(line, piece); }));
}

double ResidentMegabytes() {
    double pages = 0;
    double resident = 0;
    // The second figure of statm is the resident size in pages: 25600 pages of 4096 bytes make 100
    // MB. If the file cannot be read, the result is 0.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

void PlayCareer(Seat& seat, std::uint64_t seed) {
    CareerBot bot(seat, seed);
    std::string year;
    for (int advances = 1; !bot.HasRetired(); ++advances) {
        const std::string date = bot.PlayToNextDate();
        // exchange returns the year seen before, so a line is printed for the first date and then
        // once for each new year.
        if (std::exchange(year, date.substr(0, 4)) == date.substr(0, 4)) continue;
        fmt::print("{}: {} advances, {} leagues up, {:.1f} MB\n", date, advances, bot.BestLeague(),
                   ResidentMegabytes());
        std::fflush(stdout);
    }
    if (bot.BestLeague() == 0) throw std::runtime_error("The player never left the lowest league");
    // The same bot plays on after the retirement, to show that a game begun again also advances.
    for (int i = 0; i < HeirsAdvances; ++i) bot.PlayToNextDate();
}

// One start of the game, up to its quitting: the work of this program started again with --session.
void PlaySession(const Options& options) {
    Application::OpenDataFolder(options.Folder / "data");
    {
        // The inner block ends the Seat, and the game with it, before the failures are counted
        // below; otherwise those logged on shutdown would be missed.
        Seat seat(options.Journal(), options.Draws);
        try {
            if (options.Bot == "career") {
                PlayCareer(seat, options.Seed);
            } else {
                RandomBot(seat, options.Seed).Play(options.Taps);
            }
        } catch (const Seat::GameQuit&) {
            // GameQuit is no std::exception and needs its own handler. For the random bot it is a
            // normal end; for the career bot the error thrown here passes by the handler below, so
            // no picture is taken.
            if (options.Bot == "career") throw std::runtime_error("The game has quit");
        } catch (const std::exception& error) {
            seat.Shot(options.Folder / "failed.png");
            throw std::runtime_error(fmt::format("{}\n{}", error.what(), Playthrough::Describe()));
        }
    }
    if (Log::FailureCount() > 0) throw std::runtime_error("A failure has been logged while quitting");
}

// Starts the game in a process of its own, with the bot of `options` and this seed.
bool RunSession(const Options& options, std::uint64_t seed, int taps) {
    // Goals are not handed on, since Play has already prepared the career in the data folder.
    std::vector<std::string> arguments{options.Bot, "--session",          "--seed", std::to_string(seed),
                                       "--taps",    std::to_string(taps), "--keep", options.Folder.string()};
    if (options.Draws) arguments.emplace_back("--draw");
    return RunOnDataFolder(ThisProgram(), arguments);
}

bool PlayAtRandom(const Options& options) {
    RandomSource chance(options.Seed);
    // What is left is counted from the journal, since the game may quit before a session has used
    // up its taps: if 2000 are asked for and the first session ends after 120, 1880 remain. Taps
    // of the career bot carry no mark and do not count.
    for (int left = options.Taps; left > 0; left = options.Taps - CountInJournal(options, RandomBot::Mark)) {
        const int taps = std::min(left, chance.Range(1, MostTapsInASession));
        const std::uint64_t seed = chance.Next();
        Random::Seed(chance.Next());
        if (!RunSession(options, seed, taps)) return false;
        Clock::Skip(SecondsBetweenSessions);
    }
    return true;
}

bool Play(const Options& options) {
    // Seat appends to the journal, so lines of an earlier run would be counted as this one's.
    if (fs::exists(options.Journal())) throw std::runtime_error(options.Folder.string() + " holds an earlier run");
    Application::OpenDataFolder(options.Folder / "data");
    Clock::UseVirtual();
    Random::Seed(options.Seed);
    if (!options.Goals.empty()) PrepareCareer(options.Goals);
    if (options.Bot == "random") return PlayAtRandom(options);
    return RunSession(options, options.Seed, options.Taps);
}

void Report(const Options& options, bool passed) {
    if (!passed) {
        const auto lines = ReadJournal(options);
        fmt::print("The last commands:\n");
        // With 100 lines this starts at 60; the min keeps the unsigned difference from wrapping
        // when there are fewer than 40.
        for (auto i = lines.size() - std::min(lines.size(), JournalLinesShown); i < lines.size(); ++i) {
            fmt::print("  {}\n", lines[i]);
        }
    }
    fmt::print("{}: seed {}, {} taps ({} at random), {} starts\n", passed ? "Passed" : "FAILED", options.Seed,
               CountInJournal(options, "tap "), CountInJournal(options, RandomBot::Mark),
               CountInJournal(options, "# the game starts"));
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    bool isSession = false;
    CLI::App commandLine("Lets a bot play the game through its screens, from an empty data folder.");
    commandLine.add_option("bot", options.Bot, "One plays a whole career, the other taps at random")
        ->required()
        ->check(CLI::IsMember({"career", "random"}));
    commandLine.add_option("--seed", options.Seed, "The same seed plays the same game");
    commandLine.add_option("--taps", options.Taps, "How often the random bot taps");
    commandLine.add_option("--prepare", options.Goals, "Begin with a career at these goals, as in a play script");
    commandLine.add_option("--keep", options.Folder, "Keep the data, the journal and a picture of a fault here");
    commandLine.add_flag("--draw", options.Draws, "Draw every frame, as the window does");
    // An empty group hides the option from the help; RunSession passes it.
    commandLine.add_flag("--session", isSession)->group("");
    CLI11_PARSE(commandLine, argc, argv);

    Log::SetEcho(Log::Echo::Failures);
    Subprocess::ContinueFromParent();
    if (isSession) return Subprocess::Serve([&] { PlaySession(options); });
    // Declared out here so that the folder outlives Report, which still reads the journal.
    std::optional<TemporaryFolder> scratch;
    if (options.Folder.empty()) options.Folder = scratch.emplace().Path();
    bool passed = false;
    // passed stays false if Play throws.
    Log::Guard([&] { passed = Play(options); });
    Report(options, passed);
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
