#include <cstdlib>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/Files.h"
#include "faults/FaultTest.h"

using namespace engine;

namespace {

using SecondCopyTest = FaultTest;

TEST_F(SecondCopyTest, IsRefusedAndTheFirstPlaysOn) {
    Prepare("advances 3");
    EXPECT_TRUE(Launch([this](Playthrough& game) {
        Continue(game);
        const auto saved = Files::Read(CareerFile());
        const auto output = Data.parent_path() / "output";
        const auto command = fmt::format("SDL_VIDEODRIVER=dummy timeout 30 '{}' --data '{}' 2>'{}'", DUGOUT_PROGRAM,
                                         Data.string(), output.string());
        const int status = std::system(command.c_str());
        EXPECT_EQ(WEXITSTATUS(status), EXIT_FAILURE);
        EXPECT_THAT(Files::Read(output).value(), testing::HasSubstr("is already running"));
        EXPECT_TRUE(Files::Read(CareerFile()) == saved);
        Play(game, "advance\n chain");
    }));
}

}  // namespace
