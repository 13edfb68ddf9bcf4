#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "play/Subprocess.h"

// The game started again by a fault test, as a program of its own that plays one session (Session.h); what the
// session tells and says is kept for the test.
class GameProcess {
public:
    // Throws when the program cannot be started.
    GameProcess(const std::filesystem::path& folder, const std::string& session,
                const std::vector<std::string>& arguments);

    bool IsRunning() { return _process.IsRunning(); }
    // Ends the game where it stands. Returns false when it had ended already.
    bool Kill() { return _process.Kill(); }
    // Waits for the game to end. A failure shows what the session said last.
    testing::AssertionResult Finish();

    // Once the game has ended: the facts that it told, by name.
    std::map<std::string, std::string> Told();
    // The lines it said last, for a person to read.
    std::string LastWords();

private:
    // A pipe that the game writes into, read to its end on a thread of its own.
    class Output {
    public:
        Output();
        Output(const Output&) = delete;
        Output& operator=(const Output&) = delete;
        ~Output();

        // What the game is given to write into.
        int WriteEnd() const { return _write; }
        // Once the game has it.
        void CloseWriteEnd();
        // Returns once the game, and whatever it has started, has ended.
        const std::string& Text();

    private:
        int _read = -1;
        int _write = -1;
        std::string _text;
        std::thread _reader;
    };

    std::string _session;
    Output _facts;
    Output _words;
    Subprocess _process;
};
