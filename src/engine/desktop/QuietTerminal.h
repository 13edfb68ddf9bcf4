#pragma once

#include <unistd.h>

#include "engine/Descriptor.h"

namespace engine {

// Discards standard error while it lives. The system's sound and display libraries complain there about every device
// that they try in vain, which means nothing to a player.
class QuietTerminal {
public:
    QuietTerminal() { ::dup2(_nowhere.Number(), STDERR_FILENO); }
    QuietTerminal(const QuietTerminal&) = delete;
    QuietTerminal& operator=(const QuietTerminal&) = delete;
    ~QuietTerminal() {
        ::dup2(_terminal, STDERR_FILENO);
        ::close(_terminal);
    }

private:
    Descriptor _nowhere{"/dev/null", O_WRONLY};
    int _terminal = ::dup(STDERR_FILENO);
};

}  // namespace engine
