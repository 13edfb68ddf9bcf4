/*
 * Starts this program again as a session and collects its two outputs through pipes, one for facts
 * and one for words. A thread drains each pipe from the beginning, so a talkative game does not
 * block on a full pipe while the test waits for it to end. The readers finish only when no process
 * holds a write end any more, which is why the test gives up its own copies right after the start.
 */
#include "faults/GameProcess.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <unistd.h>

#include "engine/Strings.h"
#include "faults/Session.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr std::ptrdiff_t LinesBefore = 20;
constexpr std::ptrdiff_t LastLines = 60;

// The pipes' descriptors go along as plain numbers, which stay valid because the game inherits
// them under the same numbers.
std::vector<std::string> Command(const fs::path& folder, const std::string& session,
                                 const std::vector<std::string>& arguments, int facts, int words) {
    std::vector<std::string> command{"--session", session, folder.string()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    command.insert(command.end(), {"--facts", std::to_string(facts), "--words", std::to_string(words)});
    return command;
}

}  // namespace

// The pipes are declared before the process, so they exist when its command line is built from
// them.
GameProcess::GameProcess(const fs::path& folder, const std::string& session, const std::vector<std::string>& arguments)
    : _session(fmt::format("{}{}{}", session, arguments.empty() ? "" : " ", fmt::join(arguments, " "))),
      _process(ThisProgram(), Command(folder, session, arguments, _facts.WriteEnd(), _words.WriteEnd())) {
    _facts.CloseWriteEnd();
    _words.CloseWriteEnd();
}

testing::AssertionResult GameProcess::Finish() {
    if (_process.Wait()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "The session \"" << _session << "\" failed. The game said last:\n"
                                       << LastWords();
}

std::map<std::string, std::string> GameProcess::Told() {
    std::map<std::string, std::string> facts;
    for (const auto& line : Strings::SplitNonEmpty(_facts.Text(), '\n')) {
        const auto space = line.find(' ');
        // A line "date 5" becomes date and "5"; one without a space is a name with an empty value.
        // A name told twice keeps the later value.
        facts[line.substr(0, space)] = space == std::string::npos ? "" : line.substr(space + 1);
    }
    return facts;
}

std::string GameProcess::LastWords() {
    const auto lines = Strings::SplitNonEmpty(_words.Text(), '\n');
    // A failure's message in full, and what came before it; else the last lines, as of a crash.
    const auto failed = std::ranges::find(lines.rbegin(), lines.rend(), Session::Failed).base();
    const bool told = failed != lines.begin();
    const auto end = told ? failed - 1 : lines.end();
    const auto begin = end - std::min(end - lines.begin(), told ? LinesBefore : LastLines);
    std::string words = begin == lines.begin() ? "" : "    ...\n";
    for (auto line = begin; line != lines.end(); ++line) words += "    " + *line + "\n";
    return lines.empty() ? "    (nothing)\n" : words;
}

GameProcess::Output::Output() {
    std::array<int, 2> ends{};
    if (::pipe2(ends.data(), O_CLOEXEC) < 0) throw std::system_error(errno, std::generic_category(), "pipe");
    _read = ends[0];
    _write = ends[1];
    // The game keeps this end across its exec.
    ::fcntl(_write, F_SETFD, 0);
    _reader = std::thread([this] {
        std::array<char, 4096> bytes;
        ssize_t got = 0;
        // Zero means that the last write end was closed. An interrupted read is tried again;
        // another error ends the thread.
        while ((got = ::read(_read, bytes.data(), bytes.size())) != 0) {
            if (got > 0) _text.append(bytes.data(), static_cast<std::size_t>(got));
            if (got < 0 && errno != EINTR) break;
        }
    });
}

GameProcess::Output::~Output() {
    // Joins the reader before its descriptor is closed; destroying a thread that is still joinable
    // would end the program.
    Text();
    ::close(_read);
}

void GameProcess::Output::CloseWriteEnd() {
    // The -1 lets this be called again, as Text() does, without closing a descriptor number reused
    // since.
    if (_write >= 0) ::close(_write);
    _write = -1;
}

const std::string& GameProcess::Output::Text() {
    CloseWriteEnd();
    if (_reader.joinable()) _reader.join();
    return _text;
}
