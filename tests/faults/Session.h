#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

class Playthrough;

// One start of the whole application that a fault test asks for, played to its end in a program of its own:
//
//     tests-faults --session NAME FOLDER [ARGUMENT...] [--facts FD] [--words FD]
//
// FOLDER is the test's, with the data folder in it. A session fails by throwing; it tells the test what it found with
// `Tell`, on standard output or FD, and says what it plays on standard error or the other FD, where the log's failures
// go too.
class Session {
public:
    using Steps = void (*)(Session&);
    // A test file's sessions, by name.
    using Table = std::vector<std::pair<std::string_view, Steps>>;

    // The program's main in this mode: `arguments` start with "--session". Returns the exit status.
    static int Main(int count, char** arguments, const std::vector<const Table*>& tables);

    // The line that comes before the message of a session that fails.
    static constexpr std::string_view Failed = "The session failed:";

    static std::filesystem::path DataFolderIn(const std::filesystem::path& folder) { return folder / "data"; }

    // Runs steps of a play script.
    void Play(const std::string& steps);
    // From the start screen to the hub of the latest career.
    void Continue();
    std::filesystem::path CareerFile(int recordId = 1) const;

    template <class Value>
    static void Tell(std::string_view name, const Value& value) {
        TellLine(fmt::format("{} {}", name, value));
    }

    Playthrough& Game;
    const std::filesystem::path Folder;
    const std::vector<std::string> Arguments;
    const std::filesystem::path Data = DataFolderIn(Folder);

private:
    static void TellLine(const std::string& line);
};

// A career's file in a data folder.
std::filesystem::path CareerFileIn(const std::filesystem::path& data, int recordId = 1);

// Tells a file's bytes apart from any other's, or from its absence, in a word.
std::string Fingerprint(const std::filesystem::path& file);
