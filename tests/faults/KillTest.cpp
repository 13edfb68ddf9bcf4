// The game is killed without warning. DUGOUT_KILLS says how often, and DUGOUT_SEED chooses the moments.
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <system_error>
#include <thread>

#include <fcntl.h>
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
#include "sim/SensiblePlayer.h"

using namespace engine;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

int Setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : fallback;
}

// How far the game has come, in a file of the test's folder that the test and each start of the game map, so that it
// outlives the game.
struct Progress {
    // The career's date before the latest advance: a launch that finds an earlier one has lost more than that advance.
    std::atomic<std::int64_t> Date = 0;
    std::atomic<int> Advances = 0;
    std::atomic<int> TornWrites = 0;

    // The test makes the file, which is then all zeros: a Progress from the start.
    static Progress& Map(const fs::path& folder) {
        const auto path = folder / "progress";
        const int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (file < 0 || ::ftruncate(file, sizeof(Progress)) != 0) {
            throw std::system_error(errno, std::generic_category(), path.string());
        }
        void* shared = ::mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
        ::close(file);
        if (shared == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
        return *static_cast<Progress*>(shared);
    }

    static void Unmap(Progress& progress) { ::munmap(&progress, sizeof(Progress)); }
};

static_assert(std::atomic<std::int64_t>::is_always_lock_free && std::atomic<int>::is_always_lock_free,
              "the test and the game share these without a lock");

// From now on, the first write that goes beyond this byte of a file is the process's last.
void DieAtByte(rlim_t count, Progress& reached) {
    static Progress* torn = &reached;
    std::signal(SIGXFSZ, [](int) {
        ++torn->TornWrites;
        std::raise(SIGKILL);
    });
    const rlimit limit{count, count};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

const std::string CreateCareer = "tap \"Random\"\n tap \"Start career\"\n expect TutorialUI\n";

// Plays on until it is killed, noting each advance; with a number of bytes, is killed by the first write beyond it.
void PlayOn(Session& session) {
    Progress& reached = Progress::Map(session.Folder);
    if (!session.Arguments.empty()) DieAtByte(std::stoul(session.Arguments.at(0)), reached);
    session.Continue();
    while (true) {
        SensiblePlayer::Prepare();
        reached.Date = GameTime::NowTime;
        ++reached.Advances;
        session.Play("advance\n chain");
    }
}

void StartACareer(Session& session) {
    session.Play("tap \"Play\"\n" + CreateCareer);
}

// After a first start that was killed before it saved the career.
void StartACareerAgain(Session& session) {
    session.Play("tap \"Play\"\n wait 2\n if SaveUI\n tap Item0\n end\n" + CreateCareer);
}

class KillTest : public FaultTest {
protected:
    ~KillTest() override { Progress::Unmap(Reached); }

    int Draw(int least, int most) { return std::uniform_int_distribution(least, most)(_chance); }

    // Returns as the game makes its `count`th change to a file in one of these folders, or when it has ended.
    static void AwaitWrites(GameProcess& game, const std::vector<fs::path>& folders, int count) {
        pollfd watch{::inotify_init1(IN_CLOEXEC), POLLIN};
        for (const auto& folder : folders) ::inotify_add_watch(watch.fd, folder.c_str(), IN_CREATE | IN_MODIFY);
        std::array<char, 4096> events;
        while (count > 0 && game.IsRunning()) {
            if (::poll(&watch, 1, 50) > 0 && ::read(watch.fd, events.data(), events.size()) > 0) --count;
        }
        ::close(watch.fd);
    }

    // Returns at any moment of the start or of one of the next advances, however fast the machine is.
    void AwaitAnyMoment(GameProcess& game, std::chrono::nanoseconds launchTime) {
        const int advances = Draw(0, 4);
        const int goal = Reached.Advances + advances;
        while (Reached.Advances < goal && game.IsRunning()) std::this_thread::sleep_for(1ms);
        const auto longest = advances == 0 ? launchTime : launchTime / 4;
        std::this_thread::sleep_for(longest * Draw(0, 1000) / 1000);
    }

    // After a launch of "continue".
    void ExpectAtMostOneAdvanceLost() {
        const auto date = ToldNumber("date");
        EXPECT_GE(date, Reached.Date);
        Reached.Date = date;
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

    Progress& Reached = Progress::Map(Folder);
    const int Kills = Setting("DUGOUT_KILLS", 8);

private:
    std::mt19937 _chance{static_cast<unsigned>(Setting("DUGOUT_SEED", 1))};
};

TEST_F(KillTest, TheCareerLoadsAtMostOneAdvanceBehind) {
    Prepare("advances 36");  // a few games before the season's end
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(Launch("continue"));
    const auto launchTime = std::chrono::steady_clock::now() - start;
    ExpectAtMostOneAdvanceLost();

    int whileSaving = 0;
    for (int kill = 1; kill <= Kills; ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        Random::Seed(Draw(1, 1'000'000));
        const auto launched = fs::file_time_type::clock::now();
        GameProcess victim = Start("play-on");
        // Chance alone would seldom hit a save.
        if (kill % 2 == 0) {
            AwaitWrites(victim, {Data / "GameSave", Data / "GameSave/Player"}, Draw(1, 20));
        } else {
            AwaitAnyMoment(victim, launchTime);
        }
        ASSERT_TRUE(victim.Kill()) << "The game had stopped by itself:\n" << victim.LastWords();
        whileSaving += WasSaving(launched);
        ASSERT_TRUE(Launch("continue"));
        ExpectAtMostOneAdvanceLost();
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
        GameProcess victim = Start("play-on", {std::to_string(bytes)});
        while (victim.IsRunning()) std::this_thread::sleep_for(10ms);
        ASSERT_EQ(Reached.TornWrites, 1) << victim.LastWords();
        ASSERT_TRUE(Launch("continue"));
        ExpectAtMostOneAdvanceLost();
        ExpectNothingSetAside();
    }
}

TEST_F(KillTest, AFirstLaunchCanBeMadeAgain) {
    const std::vector<fs::path> folders{Data / "Storage", Data / "GameSave", Data / "GameSave/Player"};
    for (int kill = 1; kill <= Kills / 2; ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        fs::remove_all(Data);
        for (const auto& folder : folders) Files::CreateFolder(folder);
        GameProcess victim = Start("start-a-career");
        // The wallet is made in the data folder itself, before the log fills it with writes.
        AwaitWrites(victim, kill % 2 == 0 ? folders : std::vector{Data}, Draw(1, 16));
        victim.Kill();

        ASSERT_TRUE(Launch(fs::exists(CareerFile()) ? "continue" : "start-a-career-again"));
        ExpectNothingSetAside();
    }
}

}  // namespace

extern const Session::Table KillSessions{
    {"play-on", &PlayOn}, {"start-a-career", &StartACareer}, {"start-a-career-again", &StartACareerAgain}};
