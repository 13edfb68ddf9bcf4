/*
 * Makes up runs by inning that add up to a known final score, and turns playing time into innings.
 * FakeAllotGoal scatters the runs over nine innings, adds extra innings for high scores on both
 * sides, and checks the sums before returning.
 */
#include "ui/screens/matchday/LineScore.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "game/config/MatchConstants.h"
#include "game/config/XShake.h"

using namespace engine;

namespace {

using Line = BattleResultSetForRound;

// A game in which both sides score more than this stood level at this after nine innings.
constexpr int RunsBeforeExtras = 12;

// The extra columns start as NotPlayed, and PlayExtraInnings overwrites those it uses.
Line::Innings SpreadOverRegularInnings(int runs) {
    Line::Innings innings{};
    std::fill(innings.begin() + Line::RegularInnings, innings.end(), Line::NotPlayed);
    for (int run = 0; run < runs; ++run) ++innings.at(XShake::GetPoint(Line::RegularInnings - 1));
    return innings;
}

// Every extra inning is tied, but for the last.
void PlayExtraInnings(Line& line, int homeLeft, int awayLeft) {
    // With 3:2 left, a draw of 1:1 is a tied inning and leaves 2:1. A draw of 0:1 then uses up the
    // away runs, so this inning decides and takes all of 2:1.
    for (int inning = Line::RegularInnings; inning < Line::Columns && homeLeft > 0 && awayLeft > 0; ++inning) {
        int home = 0;
        int away = 0;
        do {
            home = XShake::GetPoint(homeLeft);
            away = XShake::GetPoint(awayLeft);
        } while (home != away && home != homeLeft && away != awayLeft);

        const bool decides = inning == Line::Columns - 1 || home == homeLeft || away == awayLeft;
        homeLeft -= line.HomeList.at(inning) = decides ? homeLeft : home;
        awayLeft -= line.AwayList.at(inning) = decides ? awayLeft : away;
    }
}

int Sum(const Line::Innings& innings) {
    int sum = 0;
    for (const int runs : innings) sum += runs == Line::NotPlayed ? 0 : runs;
    return sum;
}

}  // namespace

// A third of the total time in a nine-inning game gives 3. Counting the home list is enough, as
// both lists leave the same columns unplayed.
int BattleResultSetForRound::InningsOf(int battleTime) const {
    if (battleTime <= 0) return 0;
    const int innings = Columns - static_cast<int>(std::ranges::count(HomeList, NotPlayed));
    return std::clamp(RoundToInt(static_cast<double>(battleTime * innings) / BattleTime::TOTAL_TIME), 1, innings);
}

BattleResultSetForRound FakeAllotGoal(int homeRuns, int awayRuns) {
    // Both sides must pass 12: 14:13 becomes 12:12 and then 2:1 in extras, while 20:5 stays within
    // nine innings.
    const bool extras = homeRuns > RunsBeforeExtras && awayRuns > RunsBeforeExtras;
    Line line{SpreadOverRegularInnings(extras ? RunsBeforeExtras : homeRuns),
              SpreadOverRegularInnings(extras ? RunsBeforeExtras : awayRuns)};
    if (extras) PlayExtraInnings(line, homeRuns - RunsBeforeExtras, awayRuns - RunsBeforeExtras);

    // A mismatch is only logged, and the line is returned all the same.
    if (Sum(line.HomeList) != homeRuns || Sum(line.AwayList) != awayRuns) {
        Log::Info("homeList : {}", fmt::join(line.HomeList, ", "));
        Log::Info("awayList : {}", fmt::join(line.AwayList, ", "));
        Log::Error("分数分配错误，hn : {} ; an : {}", Sum(line.HomeList), Sum(line.AwayList));
    }
    return line;
}
