/*
 * Times the encoding and decoding of one large career record. One function builds a full season,
 * another sets it in a career with match histories, messages and yearly figures, and both
 * benchmarks start from that record. The record is built before the timed loop, and each benchmark
 * reports the encoded size beside its time.
 */
#include <string>

#include <benchmark/benchmark.h>

#include "game/save/format/GeneratedResolver.h"
#include "game/save/records/Record.h"

namespace {

// The top league at the end of its regular season: every fixture played, and 390 players in every ranking.
SeasonSaveData FullSeason() {
    SeasonSaveData season;
    // The 189 rounds run from 2001101 to 2001289, which makes 189 x 15 = 2835 fixtures.
    for (int round = 2001101; round < 2001101 + 189; ++round) {
        auto& results = season.CourseRound[round].BattleList;
        // An id joins round and fixture, so fixture 3 of round 2001101 becomes 200110103.
        for (int fixture = 1; fixture <= 15; ++fixture)
            results.push_back({round * 100 + fixture, fixture % 9, round % 7});
    }
    // Fills just the books that a new season already holds; the loop adds no type of its own.
    for (auto& [type, book] : season.StatisticsHelper->StatisticsDic) {
        for (int player = 500001; player <= 500390; ++player) book.Add(player, player % 300);
    }
    return season;
}

// A late career of a little over 100 KB.
Record LateCareer() {
    Record career;
    career.Leagues[2001].NowSeason = FullSeason();
    UserSaveData& user = career.User.emplace();

    UserBattleHistory match;
    match.BattleId = 200110101;
    match.UserClubId = match.HomeClubId = match.AwayClubId = 101201;
    user.BattleData.emplace().HistoryList.assign(100, match);
    user.BattleData->MLB8To4HistoryList.assign(200, match);

    MessageSaveData message;
    message.Message = std::string(90, 'x');
    user.MessageData.emplace().MessageList.assign(50, message);

    auto& book = user.StatisticsData.emplace().NormalLeagueGameDataManager.value();
    for (int year = 2023; year < 2043; ++year) book.AddRecord(year, 101201, {.PlayingCount = 180, .AB = 600});
    career.ClubManagerData.emplace().ClubList.assign(80, {.Id = 101201});
    return career;
}

void EncodeCareer(benchmark::State& state) {
    const Record career = LateCareer();
    for (auto _ : state) benchmark::DoNotOptimize(SaveSerializer::Serialize(career));
    // Encodes once more outside the timed loop, for the size alone.
    state.counters["bytes"] = static_cast<double>(SaveSerializer::Serialize(career).size());
}
BENCHMARK(EncodeCareer)->Unit(benchmark::kMillisecond);

void DecodeCareer(benchmark::State& state) {
    const std::string bytes = SaveSerializer::Serialize(LateCareer());
    for (auto _ : state) benchmark::DoNotOptimize(SaveSerializer::Deserialize<Record>(bytes));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(DecodeCareer)->Unit(benchmark::kMillisecond);

}  // namespace
