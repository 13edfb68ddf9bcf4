/*
 * Runs one named session in the process that a fault test has started, and reports through two
 * streams and the exit status. Main first redirects the streams, then sets up clock, random
 * numbers and log, looks the session up and only then opens the data folder and plays. Steps fail
 * by throwing; Main turns the exception into the Failed line, its message and a failing status.
 * Facts go to standard output and everything else to standard error, so the test can read them
 * apart.
 */
#include "faults/Session.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Crypto.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Strings.h"
#include "game/career/GameTime.h"
#include "game/save/RecordLogic.h"
#include "play/Playthrough.h"
#include "play/Script.h"
#include "play/Subprocess.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The session of the tests that need nothing but a career continued: it tells the date it comes to.
void ContinueAndTellTheDate(Session& session) {
    session.Continue();
    Session::Tell("date", GameTime::NowTime);
}

const Session::Table Common{{"continue", &ContinueAndTellTheDate}};

// The first match wins. Main puts Common in front, so a test file's table cannot replace
// "continue".
std::optional<Session::Steps> Find(std::string_view name, const std::vector<const Session::Table*>& tables) {
    for (const auto* table : tables) {
        const auto found = std::ranges::find(*table, name, &Session::Table::value_type::first);
        if (found != table->end()) return found->second;
    }
    return std::nullopt;
}

void MoveOnto(int descriptor, int standard) {
    // A negative number means that the option was not given. If both numbers are equal, dup2 would
    // change nothing and the close would shut the stream itself.
    if (descriptor < 0 || descriptor == standard) return;
    ::dup2(descriptor, standard);
    ::close(descriptor);
}

}  // namespace

int Session::Main(int count, char** arguments, const std::vector<const Table*>& tables) {
    std::string name;
    fs::path folder;
    std::vector<std::string> words;
    int facts = -1;
    int said = -1;
    CLI::App line("Plays one start of the game for a fault test, which starts this program so.",
                  "tests-faults --session");
    line.add_option("name", name, "The session")->required();
    line.add_option("folder", folder, "The test's folder, which holds the data folder")->required();
    line.add_option("arguments", words, "What the session is given");
    line.add_option("--facts", facts, "Tell the facts on this open file instead of standard output");
    line.add_option("--words", said, "Say the rest on this open file instead of standard error");
    // Returns from Main when the arguments do not parse. The first argument, "--session", stands
    // where the parser expects the program's name and is skipped.
    CLI11_PARSE(line, count, arguments);
    MoveOnto(facts, STDOUT_FILENO);
    MoveOnto(said, STDERR_FILENO);

    // As a test would have it, unless the test that started this program has handed on its own.
    Clock::UseVirtual();
    Random::Seed(1);
    Log::SetEcho(Log::Echo::Failures);
    // Comes after the defaults, so that what the parent handed on replaces them.
    Subprocess::ContinueFromParent();

    std::vector<const Table*> all{&Common};
    all.insert(all.end(), tables.begin(), tables.end());
    const auto steps = Find(name, all);
    if (!steps) {
        // Failed needs a line to itself, because GameProcess::LastWords looks for a line equal to
        // it.
        fmt::print(stderr, "{}\nThere is no session named \"{}\"\n", Failed, name);
        return EXIT_FAILURE;
    }
    try {
        Application::OpenDataFolder(DataFolderIn(folder));
        Playthrough game;
        // Initialized member by member in the order of declaration; Data then follows from Folder.
        Session session{game, folder, words};
        (*steps)(session);
    } catch (const std::exception& error) {
        // The session and the Playthrough are already destroyed here, so anything they say while
        // closing comes before the Failed line.
        fmt::print(stderr, "{}\n{}\n", Failed, error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

void Session::Play(const std::string& steps) {
    std::vector<std::string> lines;
    for (const auto& step : Strings::SplitNonEmpty(steps, '\n')) lines.emplace_back(Strings::Trim(step));
    // Printed before parsing, so even a script that does not parse is shown. "a\n b" appears as
    // "play: a | b".
    fmt::print(stderr, "play: {}\n", Strings::Join(lines, " | "));
    Script::Parse(steps, "steps").Run(Game);
}

void Session::Continue() {
    Play("tap \"Play\"\n tap \"Continue\"\n expect MainUI");
}

fs::path Session::CareerFile(int recordId) const {
    return CareerFileIn(Data, recordId);
}

void Session::TellLine(const std::string& line) {
    fmt::print("{}\n", line);
    // Standard output into a pipe is buffered in blocks; without the flush, a game killed later
    // would take its told facts with it.
    std::fflush(stdout);
}

fs::path CareerFileIn(const fs::path& data, int recordId) {
    return data / fmt::format("GameSave/Player/Save{}.json", recordId);
}

std::string Fingerprint(const fs::path& file) {
    RecordLogic::AwaitWrites();
    const auto bytes = Files::Read(file);
    // "missing" can never equal a hash, which consists of hex digits only.
    return bytes ? Strings::ToHex(Crypto::Sha1(*bytes)) : "missing";
}
