#include <cstdlib>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/Files.h"
#include "faults/FaultTest.h"

using namespace engine;

namespace {

// Tells the career's file before and after a second copy of the game has been started on its data folder, and how
// that copy ended; then plays on.
void StartASecondCopy(Session& session) {
    session.Continue();
    Session::Tell("file-before", Fingerprint(session.CareerFile()));
    const auto command = fmt::format("SDL_VIDEODRIVER=dummy timeout 30 '{}' --data '{}' 2>'{}'", DUGOUT_PROGRAM,
                                     session.Data.string(), (session.Folder / "output").string());
    const int status = std::system(command.c_str());
    Session::Tell("second-copy", WEXITSTATUS(status));
    Session::Tell("file-after", Fingerprint(session.CareerFile()));
    session.Play("advance\n chain");
}

using SecondCopyTest = FaultTest;

TEST_F(SecondCopyTest, IsRefusedAndTheFirstPlaysOn) {
    Prepare("advances 3");
    ASSERT_TRUE(Launch("start-a-second-copy"));
    EXPECT_EQ(ToldNumber("second-copy"), EXIT_FAILURE);
    EXPECT_THAT(Files::Read(Folder / "output").value_or(""), testing::HasSubstr("is already running"));
    EXPECT_EQ(Told("file-after"), Told("file-before"));
}

}  // namespace

extern const Session::Table SecondCopySessions{{"start-a-second-copy", &StartASecondCopy}};
