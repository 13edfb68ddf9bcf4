#include <ctime>
#include <memory>
#include <utility>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/TemporaryFolder.h"
#include "game/career/User.h"
#include "game/career/club/UserClubManager.h"
#include "game/career/messages/UserMessageManager.h"
#include "game/competition/leagues/League.h"
#include "game/competition/match/PlayerBattle.h"
#include "game/config/GameConst.h"
#include "sim/HeadlessGame.h"
#include "sim/SeasonRun.h"

namespace {

constexpr int BigLeagueClubs = Season::DivisionCount * Season::DivisionSize;

// The game starts once in a process.
HeadlessGame& Game() {
    static const engine::TemporaryFolder folder;
    static const auto game = [] {
        engine::Clock::UseVirtual();
        engine::Application::OpenDataFolder(folder.Path());
        return std::make_unique<HeadlessGame>();
    }();
    return *game;
}

// A new career for as long as this lives.
class Career {
public:
    explicit Career(int clubId) {
        engine::Random::Seed(1);
        Game().RegisterCareer();
        Game().FinishTutorial();
        User::Instance().ClubManager->GiveClub(clubId);
    }
    Career(const Career&) = delete;
    Career& operator=(const Career&) = delete;
    ~Career() { Game().CloseCareer(); }
};

// Every pairing of the big league in turn, the user's club among them.
void MatchEngine(benchmark::State& state) {
    const Career career(GameConst::MLB_START_CLUB_ID);
    const SharedClubs clubs = User::Instance().ClubManager->GetLeague()->GetClubList();
    int match = 0;
    for (auto _ : state) {
        const int home = match % BigLeagueClubs;
        const int away = (home + 1 + match / BigLeagueClubs % (BigLeagueClubs - 1)) % BigLeagueClubs;
        PlayerLeagueBattle battle(++match, clubs[home], clubs[away], GameConst::LEAGUE_MLB, 1, 1);
        battle.BeginBattle();
        // The calendar would expire them.
        if (home == 0) User::Instance().MessageManager->Dispose();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(MatchEngine);

// The mean over a regular season, with the match-end chain and every save.
void BigLeagueDay(benchmark::State& state) {
    const Career career(GameConst::MLB_START_CLUB_ID);
    for (auto _ : state) PlayAdvance(Game());
}
BENCHMARK(BigLeagueDay)->Iterations(GameConst::MLB_ROUND_FLAG)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// From creation to retirement. `last/first` compares the CPU time of the last season with the first in the same league;
// `peak_MB` is the most memory the process held.
void WholeCareer(benchmark::State& state) {
    for (auto _ : state) {
        const Career career(GameConst::FIRST_CLUB_ID);
        int league = 0;
        double first = 0;
        double last = 0;
        for (std::clock_t begin = std::clock(); const auto report = PlaySeason(Game()); begin = std::clock()) {
            last = static_cast<double>(std::clock() - begin);
            if (std::exchange(league, report->League) != report->League) first = last;
        }
        state.counters["last/first"] = last / first;
    }
    // The peak of the whole process: run this benchmark alone to read the career's own.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(WholeCareer)->Iterations(1)->MeasureProcessCPUTime()->Unit(benchmark::kSecond);

}  // namespace
