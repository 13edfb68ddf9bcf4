#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

// Runs a program in a process of its own, which is killed when the thread that started it ends: start it from the main
// thread. The copy of this process does nothing
// but start the program: it holds whatever locks this process's other threads held, so game code must not run there.
// The program is handed this process's virtual clock, seed and log echo; it takes them with `ContinueFromParent`.
class Subprocess {
public:
    // Throws when the program cannot be started.
    Subprocess(const std::filesystem::path& program, const std::vector<std::string>& arguments);
    Subprocess(const Subprocess&) = delete;
    Subprocess& operator=(const Subprocess&) = delete;
    ~Subprocess() { Kill(); }

    bool IsRunning();
    // Returns whether the program exited with success; says on standard error when a signal ended it.
    bool Wait();
    // Ends the process where it stands. Returns false when it had ended already.
    bool Kill();

    // In the program: the clock, the seed and the echo of the process that started it, when one of ours did.
    static void ContinueFromParent();
    // In the program: does what it was started for, and returns the exit status, having said on standard error why
    // that failed.
    static int Serve(const std::function<void()>& work);

private:
    void Reap(int options);

    std::string _program;
    pid_t _id = 0;
    std::optional<int> _status;
};

// Runs the program to its end, and returns whether it came through.
bool RunProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments);
// The same for a program that opens this process's data folder: this process lets go of the folder's lock meanwhile,
// and takes it back afterwards.
bool RunOnDataFolder(const std::filesystem::path& program, const std::vector<std::string>& arguments);

// The program of this process, to be started again in another of its modes.
std::filesystem::path ThisProgram();
