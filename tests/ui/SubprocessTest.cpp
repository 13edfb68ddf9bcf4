/*
 * Runs real system programs to check how child processes are started, waited for, killed and
 * handed the state of their parent. The hand-over is tested within one process: a child writes out
 * the variable it received, and the test then reads that back as if it were the child. The last
 * test uses flock as a second process to see who holds the data folder.
 */
#include "play/Subprocess.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

#include <gtest/gtest.h>
#include <sys/time.h>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Random.h"
#include "engine/Strings.h"
#include "play/Preparation.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr const char* Shell = "/bin/sh";

bool RunShell(const std::string& command) {
    return RunProgram(Shell, {"-c", command});
}

// Whether another process could lock the folder now.
bool IsFree(const std::filesystem::path& folder) {
    // With --nonblock, flock fails at once if the lock is taken; otherwise it holds the lock only
    // while `true` runs.
    return RunProgram("/usr/bin/flock", {"--nonblock", folder.string(), "true"});
}

// A signal every 20 ms, which interrupts what waits.
struct Ticks {
    Ticks() {
        struct sigaction tick {};
        // A handler that does nothing, since an ignored signal would not interrupt a wait.
        // SA_RESTART is not set, so interrupted calls may return EINTR.
        tick.sa_handler = [](int) {};
        ::sigaction(SIGALRM, &tick, &_before);
        // The first value is the interval and the second the initial delay, which would leave the
        // timer off if it were zero.
        const itimerval often{{0, 20'000}, {0, 20'000}};
        ::setitimer(ITIMER_REAL, &often, nullptr);
    }
    ~Ticks() {
        // The timer stops before the old handler returns, as a late SIGALRM would by default end
        // the process.
        const itimerval never{};
        ::setitimer(ITIMER_REAL, &never, nullptr);
        ::sigaction(SIGALRM, &_before, nullptr);
    }

private:
    struct sigaction _before {};
};

using SubprocessTest = EngineTest;

TEST_F(SubprocessTest, AProgramThatCannotBeStartedThrowsWithItsName) {
    const auto notAProgram = DataFolder() / "notes.txt";
    Files::Write(notAProgram, "echo no");
    // A folder and a file without execute permission both give EACCES, while a missing file gives
    // ENOENT.
    for (const auto& [program, error] : {std::pair{DataFolder() / "missing", ENOENT}, std::pair{DataFolder(), EACCES},
                                         std::pair{notAProgram, EACCES}}) {
        try {
            Subprocess started(program, {});
            ADD_FAILURE() << program << " started";
        } catch (const std::system_error& failure) {
            EXPECT_EQ(failure.code().value(), error) << program;
            EXPECT_TRUE(Strings::Contains(failure.what(), program.string())) << failure.what();
        }
    }
}

TEST_F(SubprocessTest, TheExitStatusComesBack) {
    EXPECT_TRUE(RunShell("exit 0"));
    EXPECT_FALSE(RunShell("exit 3"));
    // The shell kills itself, so it ends by a signal and has no exit status.
    EXPECT_FALSE(RunShell("kill -9 $$"));

    // A signal that breaks into the wait does not end it.
    const Ticks ticks;
    // About ten ticks arrive during this sleep.
    EXPECT_TRUE(RunShell("sleep 0.2"));
}

TEST_F(SubprocessTest, KillEndsARunningProgram) {
    Subprocess sleeper("/bin/sleep", {"60"});
    EXPECT_TRUE(sleeper.IsRunning());
    EXPECT_TRUE(sleeper.Kill());
    EXPECT_FALSE(sleeper.IsRunning());
    EXPECT_FALSE(sleeper.Wait());
    EXPECT_FALSE(sleeper.Kill()) << "it had ended";
}

TEST_F(SubprocessTest, TheProgramGoesOnWithTheClockTheSeedAndTheEchoOfThisOne) {
    Clock::UseVirtual(1'700'000'000'123);
    // Adds up many fractions of a second, which must come through exactly, as the comparison below
    // allows no rounding.
    for (int frame = 0; frame < 1000; ++frame) Clock::Skip(Clock::VirtualFrameSeconds);
    Clock::Skip(6 * 60 * 60);
    Random::Seed(99);
    // Moves the generator past its start, so that handing over the seed alone would not be enough.
    Random::Value();
    Log::SetEcho(Log::Echo::Everything);
    const std::int64_t unixMs = Clock::UnixMs();
    const double passed = Clock::RealTime();
    // A copy, which draws the expected numbers without advancing the shared source.
    RandomSource chance = Random::Source();

    // The variable that this process was handed is not handed on.
    ::setenv("DUGOUT_HANDOVER", "seed 5", 1);
    const auto handed = DataFolder() / "handover.txt";
    // With -c, the first argument after the command becomes $0, here the file to write.
    ASSERT_TRUE(RunProgram(Shell, {"-c", R"(env | grep ^DUGOUT_HANDOVER= > "$0")", handed.string()}));
    const auto lines = Strings::SplitNonEmpty(Files::Read(handed).value(), '\n');
    ASSERT_EQ(lines.size(), 1U);
    const std::string state = lines[0].substr(lines[0].find('=') + 1);

    // Different values throughout, so that the matches below can come only from the hand-over.
    Clock::UseVirtual();
    Random::Seed(1);
    Log::SetEcho(Log::Echo::Nothing);
    ::setenv("DUGOUT_HANDOVER", state.c_str(), 1);
    Subprocess::ContinueFromParent();
    EXPECT_EQ(std::getenv("DUGOUT_HANDOVER"), nullptr) << "what this program starts is handed its own";
    EXPECT_EQ(Clock::UnixMs(), unixMs);
    EXPECT_EQ(Clock::RealTime(), passed) << "timers count from the same second";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Random::Source().Next(), chance.Next());
    EXPECT_EQ(Log::GetEcho(), Log::Echo::Everything);
    Log::SetEcho(Log::Echo::Failures);
}

TEST_F(SubprocessTest, AProgramOnTheDataFolderHasItsLockWhileItRuns) {
    EXPECT_FALSE(IsFree(DataFolder()));
    // The inner flock can succeed only if this process gives up its lock for the run.
    EXPECT_TRUE(RunOnDataFolder("/usr/bin/flock", {"--nonblock", DataFolder().string(), "true"}));
    EXPECT_EQ(Application::DataFolder(), DataFolder());
    EXPECT_FALSE(IsFree(DataFolder())) << "the lock is back";

    // Goals that cannot be understood make it throw.
    EXPECT_THROW(PrepareCareer("nonsense 3"), std::runtime_error);
    EXPECT_FALSE(IsFree(DataFolder())) << "the lock is back after a failure";
}

}  // namespace
