// The game is killed without warning. DUGOUT_KILLS says how often, and DUGOUT_SEED chooses the moments.
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <thread>

#include <fmt/format.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/Files.h"
#include "engine/Random.h"
#include "faults/FaultTest.h"
#include "game/career/GameTime.h"
#include "play/Subprocess.h"
#include "sim/SensiblePlayer.h"

using namespace engine;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

int Setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : fallback;
}

// How far the game has come, in memory that outlives it.
struct Progress {
    // The career's date before the latest advance: a launch that finds an earlier one has lost more than that advance.
    std::atomic<std::int64_t> Date = 0;
    std::atomic<int> Advances = 0;
    std::atomic<int> TornWrites = 0;

    static Progress& Shared() {
        static auto& shared = *new (
            ::mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Progress;
        return shared;
    }
};

// From now on, the first write that goes beyond this byte of a file is the process's last.
void DieAtByte(rlim_t count) {
    std::signal(SIGXFSZ, [](int) {
        ++Progress::Shared().TornWrites;
        std::raise(SIGKILL);
    });
    const rlimit limit{count, count};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

class KillTest : public FaultTest {
protected:
    KillTest() { Reached.Date = 0; }

    int Draw(int least, int most) { return std::uniform_int_distribution(least, most)(_chance); }

    // Returns as the game makes its `count`th change to a file in one of these folders, or when it has ended.
    static void AwaitWrites(Subprocess& game, const std::vector<fs::path>& folders, int count) {
        pollfd watch{::inotify_init1(IN_CLOEXEC), POLLIN};
        for (const auto& folder : folders) ::inotify_add_watch(watch.fd, folder.c_str(), IN_CREATE | IN_MODIFY);
        std::array<char, 4096> events;
        while (count > 0 && game.IsRunning()) {
            if (::poll(&watch, 1, 50) > 0 && ::read(watch.fd, events.data(), events.size()) > 0) --count;
        }
        ::close(watch.fd);
    }

    // Returns at any moment of the start or of one of the next advances, however fast the machine is.
    void AwaitAnyMoment(Subprocess& game, std::chrono::nanoseconds launchTime) {
        const int advances = Draw(0, 4);
        const int goal = Reached.Advances + advances;
        while (Reached.Advances < goal && game.IsRunning()) std::this_thread::sleep_for(1ms);
        const auto longest = advances == 0 ? launchTime : launchTime / 4;
        std::this_thread::sleep_for(longest * Draw(0, 1000) / 1000);
    }

    void PlayOn(Playthrough& game) {
        Continue(game);
        while (true) {
            SensiblePlayer::Prepare();
            Reached.Date = GameTime::NowTime;
            ++Reached.Advances;
            Play(game, "advance\n chain");
        }
    }

    void ExpectAtMostOneAdvanceLost(Playthrough& game) {
        Continue(game);
        EXPECT_GE(GameTime::NowTime, Reached.Date);
        Reached.Date = GameTime::NowTime;
    }

    void ExpectNothingSetAside() const {
        for (const auto& file : DataFiles()) EXPECT_NE(file.extension(), ".damaged") << file;
    }

    // Whether a write that began after `start` was cut off.
    bool WasSaving(fs::file_time_type start) const {
        return std::ranges::any_of(DataFiles(), [&](const fs::path& file) {
            return file.extension() == ".tmp" && fs::last_write_time(Data / file) > start;
        });
    }

    Progress& Reached = Progress::Shared();
    const int Kills = Setting("DUGOUT_KILLS", 8);

private:
    std::mt19937 _chance{static_cast<unsigned>(Setting("DUGOUT_SEED", 1))};
};

TEST_F(KillTest, TheCareerLoadsAtMostOneAdvanceBehind) {
    Prepare("advances 36");  // a few games before the season's end
    const auto check = [this](Playthrough& game) { ExpectAtMostOneAdvanceLost(game); };
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(Launch(check));
    const auto launchTime = std::chrono::steady_clock::now() - start;

    int whileSaving = 0;
    for (int kill = 1; kill <= Kills; ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        Random::Seed(Draw(1, 1'000'000));
        const auto launched = fs::file_time_type::clock::now();
        Subprocess victim([this] { LaunchHere([this](Playthrough& game) { PlayOn(game); }); });
        // Chance alone would seldom hit a save.
        if (kill % 2 == 0) {
            AwaitWrites(victim, {Data / "GameSave", Data / "GameSave/Player"}, Draw(1, 20));
        } else {
            AwaitAnyMoment(victim, launchTime);
        }
        ASSERT_TRUE(victim.Kill()) << "the game had stopped by itself";
        whileSaving += WasSaving(launched);
        ASSERT_TRUE(Launch(check));
        ExpectNothingSetAside();
    }
    fmt::print("{} kills in {} advances, {} of them in the middle of a write\n", Kills, Reached.Advances.load(),
               whileSaving);
}

// A signal from outside comes too late to split a write.
TEST_F(KillTest, AWriteThatIsTornLeavesTheLastSave) {
    Prepare("advances 3");
    fs::remove(Data / "narvo.log");
    fs::create_symlink("/dev/null", Data / "narvo.log");
    for (const rlim_t bytes : {20, 200, 5000}) {
        SCOPED_TRACE(bytes);
        Reached.TornWrites = 0;
        Subprocess victim([&] {
            LaunchHere([&](Playthrough& game) {
                DieAtByte(bytes);
                PlayOn(game);
            });
        });
        while (victim.IsRunning()) std::this_thread::sleep_for(10ms);
        ASSERT_EQ(Reached.TornWrites, 1);
        ASSERT_TRUE(Launch([this](Playthrough& game) { ExpectAtMostOneAdvanceLost(game); }));
        ExpectNothingSetAside();
    }
}

TEST_F(KillTest, AFirstLaunchCanBeMadeAgain) {
    const std::string create = "tap \"Random\"\n tap \"Start career\"\n expect TutorialUI\n";
    const std::vector<fs::path> folders{Data / "Storage", Data / "GameSave", Data / "GameSave/Player"};
    for (int kill = 1; kill <= Kills / 2; ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        fs::remove_all(Data);
        for (const auto& folder : folders) Files::CreateFolder(folder);
        Subprocess victim([&] { LaunchHere([&](Playthrough& game) { Play(game, "tap \"Play\"\n" + create); }); });
        // The wallet is made in the data folder itself, before the log fills it with writes.
        AwaitWrites(victim, kill % 2 == 0 ? folders : std::vector{Data}, Draw(1, 16));
        victim.Kill();

        const bool saved = fs::exists(CareerFile());
        ASSERT_TRUE(Launch([&](Playthrough& game) {
            if (saved) return Continue(game);
            Play(game, "tap \"Play\"\n wait 2\n if SaveUI\n tap Item0\n end\n" + create);
        }));
        ExpectNothingSetAside();
    }
}

}  // namespace
