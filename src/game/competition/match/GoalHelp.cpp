/*
 * Draws how many runs a side scores from its attack against the other side's defence, for a match,
 * a half or extra time, and plays shoot-outs. The ratio of the two picks a gear, the gear turns it
 * into a row of weights, and Draw picks one entry whose place in the row gives the runs. Each call
 * draws afresh, so two calls with the same strengths can differ. Shoot-outs use fixed chances and
 * ignore strength.
 */
#include "game/competition/match/GoalHelp.h"

#include <cmath>
#include <initializer_list>

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "game/config/GameConst.h"
#include "game/config/XShake.h"

namespace {

constexpr int ShootoutAttempts = 5;
constexpr int ShootoutScorePercent = 75;

// A ratio against a defence of 0 is not finite, and drops its entry.
int Weight(double value) {
    return std::isfinite(value) ? engine::Truncate(value) : 0;
}

// The weights are those of `fewestGoals`, of one run more, and so on.
int Draw(int fewestGoals, std::initializer_list<int> weights) {
    // The bucket is shared by all calls, so it must be emptied first, or the entries of the last
    // draw would still take part.
    static XShakeBucket<int> bucket;
    bucket.Clear();
    int goals = fewestGoals;
    for (const int weight : weights) bucket.AddItem(weight, goals++);
    return bucket.GetOne();
}

// Five attempts a side, or until one side can't be caught. Answers whether that decided it.
bool PlayShootoutSeries(std::vector<int>& attempts) {
    const auto attempt = [&] { return attempts.emplace_back(GoalHelp::ShootOneGoal() > 0 ? 1 : 0); };
    int home = 0;
    int away = 0;
    for (int left = ShootoutAttempts - 1; left >= 0; --left) {
        home += attempt();
        // Here the away side still has left + 1 attempts and the home side has `left`. At 3:1
        // after three rounds, a home goal in the fourth gives 4 > 1 + 1 + 1 and ends it. A miss at
        // 1:3 gives 3 > 1 + 1 and ends it too.
        if (home > away + left + 1 || away > home + left) {
            engine::Log::Info("home {}", home);
            return true;
        }
        away += attempt();
        engine::Log::Info("home {} away {}", home, away);
        if (std::abs(home - away) > left) return true;
    }
    return false;
}

}  // namespace

int GoalHelp::CalculateGoal(double aAtk, double bDef) {
    // The gears are tried from the highest ratio down, so the first match is the right one.
    // Comparing with a multiple of the defence avoids dividing here. A defence of 0 with an attack
    // of 0 or more lands in the first gear, where just the fixed weight of 300 for 8 runs is left.
    if (aAtk >= CALCULATE_MULTIPLE_1 * bDef) return FirstGear(aAtk, bDef);
    if (aAtk >= CALCULATE_MULTIPLE_2 * bDef) return SecondGear(aAtk, bDef);
    if (aAtk >= CALCULATE_MULTIPLE_3 * bDef) return ThirdGear(aAtk, bDef);
    if (aAtk >= CALCULATE_MULTIPLE_4 * bDef) return FourthGear(aAtk, bDef);
    return FifthGear(aAtk, bDef);
}

int GoalHelp::GetResult(int mineGoal, int opponentGoal) {
    if (mineGoal == opponentGoal) return BattleResultType::DRAW;
    return mineGoal > opponentGoal ? BattleResultType::WIN : BattleResultType::LOSE;
}

int GoalHelp::FirstGear(double aAtk, double bDef) {
    // At a ratio of 2 the weights are 510, 300, 300 and 150 for 7 to 10 runs, and 15 for each rout
    // score.
    const double r = aAtk / bDef;
    const int rout = Weight(r * 75 * 0.1);  // each of 11 to 20 runs
    return Draw(7, {Weight(r * -500 + 1510), 300, Weight(r * 150), Weight(r * 75), rout, rout, rout, rout, rout, rout,
                    rout, rout, rout, rout});
}

int GoalHelp::SecondGear(double aAtk, double bDef) {
    const double r = aAtk / bDef;
    return Draw(2, {Weight(r * -500 + 1010), 200, Weight(r * 100), Weight(r * 50), Weight(r * 50), Weight(r * 10)});
}

int GoalHelp::ThirdGear(double aAtk, double bDef) {
    const double r = aAtk / bDef;
    // At a ratio of 1.25 this is 185, and 1 to 6 runs weigh 185, 185, 200, 200, 125 and 120.
    const int few = Weight(r * -500 + 810);
    return Draw(1, {few, few, 200, 200, Weight(r * 100), 120});
}

int GoalHelp::FourthGear(double aAtk, double bDef) {
    const double r = aAtk / bDef;
    return Draw(0, {Weight(r * -300 + 450), 150, Weight(r * 100), Weight(r * 100), Weight(r * 100 * 0.6)});
}

int GoalHelp::FifthGear(double aAtk, double bDef) {
    // At half the defence x is 150, so 0 to 3 runs weigh 350, 150, 30 and 15.
    const double x = aAtk / bDef * 300;
    return Draw(0, {Weight(500 - x), Weight(x), Weight(x * 0.2), Weight(x * 0.1)});
}

int GoalHelp::CalculateFirstHalfGoal(double aAtk, double bDef) {
    const int goals = CalculateGoal(aAtk, bDef);
    // An odd run goes to this half by a coin: 3 runs give 1 or 2.
    const bool takesOddGoal = goals % 2 != 0 && XShake::PercentageResult(50);
    return goals / 2 + (takesOddGoal ? 1 : 0);
}

int GoalHelp::CalculateSecondHalfGoal(double aAtk, double bDef) {
    // Rounds up, so 3 runs give 2. The full score is drawn anew, independent of the one drawn for
    // the first half.
    return (CalculateGoal(aAtk, bDef) + 1) / 2;
}

int GoalHelp::CalculateExtraTimeGoal(double aAtk, double bDef) {
    return Draw(0, {Weight(bDef), Weight(aAtk), Weight(aAtk) / 10});
}

int GoalHelp::ShootOneGoal() {
    return XShake::PercentageResult(ShootoutScorePercent) ? 1 : -1;
}

std::vector<int> GoalHelp::ShootoutResult() {
    // A level series is thrown away and played again from the start, so the list holds the
    // deciding series alone. It has an odd length when a home attempt settled it.
    std::vector<int> attempts;
    while (!PlayShootoutSeries(attempts)) attempts.clear();
    return attempts;
}
