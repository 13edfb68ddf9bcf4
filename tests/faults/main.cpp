// Runs the fault tests or, when they start it so, one session of the game (Session.h).
#include <string_view>

#include <gmock/gmock.h>

#include "faults/Session.h"
#include "support/SanitizerDefaults.h"

extern const Session::Table DamagedFilesSessions, FailingDiskSessions, KillSessions, LaunchSessions, SecondCopySessions;

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "--session") {
        return Session::Main(
            argc - 1, argv + 1,
            {&DamagedFilesSessions, &FailingDiskSessions, &KillSessions, &LaunchSessions, &SecondCopySessions});
    }
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
