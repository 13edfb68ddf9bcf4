#pragma once

#include <functional>
#include <optional>

#include <sys/types.h>

// Runs `work` in a copy of this process. The game can start only once in a process, so each start but the last needs
// one of its own; make this before the game has started here. What the work throws is printed.
class Subprocess {
public:
    explicit Subprocess(const std::function<void()>& work);
    Subprocess(const Subprocess&) = delete;
    Subprocess& operator=(const Subprocess&) = delete;
    ~Subprocess() { Kill(); }

    bool IsRunning();
    // Returns whether the work came through.
    bool Wait();
    // Ends the process where it stands. Returns false when it had ended already.
    bool Kill();

private:
    void Reap(int options);

    pid_t _id = 0;
    std::optional<int> _status;
};

inline bool RunInSubprocess(const std::function<void()>& work) {
    return Subprocess(work).Wait();
}
