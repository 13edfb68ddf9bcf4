// The game is killed without warning. DUGOUT_KILLS says how often, and DUGOUT_SEED chooses the moments.
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <thread>

#include <fmt/format.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/Files.h"
#include "engine/FrameLoop.h"
#include "engine/Random.h"
#include "faults/FaultTest.h"
#include "game/career/GameTime.h"
#include "game/competition/calendar/TimeManager.h"
#include "game/save/RecordManager.h"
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
    std::atomic<std::int64_t> Date = 0;
    std::atomic<std::int64_t> DateBefore = 0;
    std::atomic<int> Advances = 0;
    // Launches that found the career an advance behind.
    std::atomic<int> Behind = 0;

    static Progress& Shared() {
        static auto& shared = *new (
            ::mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Progress;
        return shared;
    }

    void Follow() {
        if (TimeManager::Instance().IsAdvancing() || GameTime::NowTime == Date) return;
        DateBefore = Date.load();
        Date = GameTime::NowTime;
        ++Advances;
    }
};

class KillTest : public FaultTest {
protected:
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
        FrameLoop::AddStep(FrameLoop::Phase::Animation, [this] { Reached.Follow(); });
        while (true) {
            SensiblePlayer::Prepare();
            Play(game, "advance\n chain");
        }
    }

    void ExpectAtMostOneAdvanceLost(Playthrough& game) {
        Continue(game);
        EXPECT_GE(GameTime::NowTime, Reached.DateBefore);
        if (GameTime::NowTime < Reached.Date) ++Reached.Behind;
        Reached.Date = Reached.DateBefore = GameTime::NowTime;
    }

    void ExpectNothingSetAside() const {
        for (const auto& file : DataFiles()) EXPECT_NE(file.extension(), ".damaged") << file;
    }

    bool WasSaving() const {
        return std::ranges::any_of(DataFiles(), [](const auto& file) { return file.extension() == ".tmp"; });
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
        Subprocess victim([this] { LaunchHere([this](Playthrough& game) { PlayOn(game); }); });
        // Chance alone would seldom hit a save.
        if (kill % 2 == 0) {
            AwaitWrites(victim, {Data / "GameSave", Data / "GameSave/Player"}, Draw(1, 20));
        } else {
            AwaitAnyMoment(victim, launchTime);
        }
        ASSERT_TRUE(victim.Kill()) << "the game had stopped by itself";
        whileSaving += WasSaving();
        ASSERT_TRUE(Launch(check));
        ExpectNothingSetAside();
    }
    fmt::print("{} kills in {} advances; {} found a file half written, {} lost an advance\n", Kills,
               Reached.Advances.load(), whileSaving, Reached.Behind.load());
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
