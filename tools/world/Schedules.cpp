/*
 * Works out the dates on which seasons open and the fixtures of every round. Fixtures are pairs of
 * numbers, not club ids. RoundRobin gives the regular rounds and Bracket the playoff ones, the two
 * season functions line them up in playing order, and AddRule numbers them and writes them as
 * text.
 */
#include "Schedules.h"

#include <chrono>
#include <string_view>

namespace {

// The year of season 1, so the last of the 21 seasons opens in 2043.
constexpr int FirstYear = 2023;
constexpr int Seasons = 21;

// Home and away, as club numbers from 1.
using Round = std::vector<std::pair<int, int>>;

Round WithSidesChanged(Round round) {
    for (auto& [home, away] : round) std::swap(home, away);
    return round;
}

// The circle method: everybody meets once in `clubs` - 1 rounds, and then again with the sides changed.
Round RoundRobin(int clubs, int index) {
    // The last club stays outside the circle and meets the pivot, while the others pair up at
    // equal distances on either side of it. With 4 clubs, round 0 is 1:4 and 3:2, round 1 is 4:2
    // and 1:3. The number of clubs has to be even.
    const int circle = clubs - 1;
    const int pivot = index % circle;
    Round round{index % circle % 2 == 0 ? std::pair{pivot + 1, clubs} : std::pair{clubs, pivot + 1}};
    for (int step = 1; step < clubs / 2; ++step) {
        const int ahead = (pivot + step) % circle + 1;
        // The added circle keeps the remainder from going negative when the step reaches back past
        // club 1.
        const int behind = (pivot - step + circle) % circle + 1;
        round.push_back(step % 2 == 0 ? std::pair{ahead, behind} : std::pair{behind, ahead});
    }
    return index / circle % 2 == 0 ? round : WithSidesChanged(round);
}

// Neighbours meet: two series give 1:2 and 3:4.
Round Bracket(int series) {
    Round round;
    for (int i = 0; i < series; ++i) round.emplace_back(2 * i + 1, 2 * i + 2);
    return round;
}

void AddRule(Sheet& sheet, int rule, const std::vector<Round>& rounds) {
    int number = 0;
    for (const auto& round : rounds) {
        std::vector<std::string> fixtures;
        fixtures.reserve(round.size());
        for (const auto& [home, away] : round) fixtures.push_back(fmt::format("{}:{}", home, away));
        ++number;
        // Round 206 of rule 2 gets the id 2206, which leaves room for 999 rounds in a rule. The
        // first round of twenty clubs reads "1:20|19:2|3:18" and so on.
        sheet.Add(rule * 1000 + number, rule, number, fmt::join(fixtures, "|"));
    }
}

std::vector<Round> WeeklySeason() {
    std::vector<Round> rounds;
    rounds.reserve(38);
    // Twenty clubs need 19 rounds to meet once, so 38 cover both halves.
    for (int index = 0; index < 38; ++index) rounds.push_back(RoundRobin(20, index));
    return rounds;
}

// Sixty-three series of three games, and the playoffs.
std::vector<Round> DailySeason() {
    std::vector<Round> rounds;
    rounds.reserve(189);
    // Three days in a row share a round. Thirty clubs meet twice in 58 series, so the last five
    // series repeat the first five.
    for (int day = 0; day < 189; ++day) rounds.push_back(RoundRobin(30, day / 3));

    // Each letter is a day, H with the odd number at home and A with the even one. That makes 5 +
    // 7 + 7 = 19 days after the 189.
    const std::pair<int, std::string_view> playoffs[] = {{4, "HHAAH"}, {2, "HHAAAHH"}, {1, "HHAAAHH"}};
    for (const auto& [series, venues] : playoffs) {
        for (const char venue : venues) {
            rounds.push_back(venue == 'H' ? Bracket(series) : WithSidesChanged(Bracket(series)));
        }
    }
    return rounds;
}

}  // namespace

Sheet MakeOpeningDays(const std::vector<SheetRow>& leagues) {
    using namespace std::chrono;
    Sheet sheet("id,league,season,round,time");
    // Runs on across the leagues, so that no id comes twice.
    int id = 0;
    for (const auto& league : leagues) {
        for (int season = 1; season <= Seasons; ++season) {
            // The career's calendar runs at UTC+8.
            const sys_seconds midnight = sys_days(year(FirstYear + season - 1) / April / 8) - hours(8);
            // Season 1 opens at 16:00 UTC on 7 April 2023, stored as 1680883200 seconds since
            // 1970.
            sheet.Add(++id, league.Int("id"), season, 1, midnight.time_since_epoch().count());
        }
    }
    return sheet;
}

Sheet MakeFixtureRules() {
    Sheet sheet("id,roundBattleRule,round,battles");
    AddRule(sheet, 1, WeeklySeason());
    AddRule(sheet, 2, DailySeason());
    return sheet;
}
