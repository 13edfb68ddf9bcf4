#include "play/Subprocess.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <system_error>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

Subprocess::Subprocess(const std::function<void()>& work) {
    std::fflush(nullptr);
    _id = ::fork();
    if (_id < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (_id > 0) return;

    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    int result = EXIT_SUCCESS;
    try {
        work();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        result = EXIT_FAILURE;
    }
    // Without the destructors, which would remove what the parent still needs.
    std::fflush(nullptr);
    std::_Exit(result);
}

bool Subprocess::IsRunning() {
    Reap(WNOHANG);
    return !_status;
}

bool Subprocess::Wait() {
    Reap(0);
    const int status = _status.value();
    if (WIFSIGNALED(status)) std::cerr << "The game crashed with signal " << WTERMSIG(status) << '\n';
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

bool Subprocess::Kill() {
    if (!IsRunning()) return false;
    ::kill(_id, SIGKILL);
    Reap(0);
    return true;
}

void Subprocess::Reap(int options) {
    if (int status = 0; !_status && ::waitpid(_id, &status, options) == _id) _status = status;
}
