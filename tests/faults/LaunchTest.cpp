// The fault tests' own harness: each launch is a program of its own, whose failure the test shows.
#include <gmock/gmock.h>

#include "faults/FaultTest.h"
#include "play/Playthrough.h"

using testing::HasSubstr;

namespace {

// The first step holds and the second fails, so the message has to name the right one.
void TapWhatIsNotThere(Session& session) {
    session.Play("expect \"Play\"\n tap \"Nothing of the sort\"");
}

using LaunchTest = FaultTest;

TEST_F(LaunchTest, AFailedStepFailsTheLaunchAndShowsTheStepsAndWhy) {
    const auto launched = Launch("tap-what-is-not-there");
    EXPECT_FALSE(launched);
    EXPECT_THAT(launched.message(), HasSubstr("\"tap-what-is-not-there\" failed"));
    // Session::Play prints this line before it runs the script, so it is there although a step
    // failed.
    EXPECT_THAT(launched.message(), HasSubstr("play: expect \"Play\" | tap \"Nothing of the sort\""));
    EXPECT_THAT(launched.message(), HasSubstr("steps:2: tap \"Nothing of the sort\""));
}

TEST_F(LaunchTest, AnUnknownSessionFails) {
    const auto launched = Launch("no-such-session", {"one", "two"});
    EXPECT_FALSE(launched);
    // The arguments follow the name, joined by spaces in GameProcess's constructor.
    EXPECT_THAT(launched.message(), HasSubstr("\"no-such-session one two\" failed"));
    EXPECT_THAT(launched.message(), HasSubstr("There is no session named \"no-such-session\""));
}

}  // namespace

// Without extern, a const at namespace scope would be invisible to main.cpp, which refers to it.
extern const Session::Table LaunchSessions{{"tap-what-is-not-there", &TapWhatIsNotThere}};
