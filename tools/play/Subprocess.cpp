#include "play/Subprocess.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <system_error>

#include <sys/wait.h>
#include <unistd.h>

bool RunInSubprocess(const std::function<void()>& work) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) {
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

    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) std::cerr << "The game crashed with signal " << WTERMSIG(status) << '\n';
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}
