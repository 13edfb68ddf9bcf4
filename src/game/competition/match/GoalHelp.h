#pragma once

#include <vector>

// Turns one side's attack and the other side's defence into runs, drawn from one of five weighted tables ("gears").
class GoalHelp {
public:
    // The least ratio of attack to defence for the first to the fourth gear.
    static constexpr double CALCULATE_MULTIPLE_1 = 2.0;
    static constexpr double CALCULATE_MULTIPLE_2 = 1.5;
    static constexpr double CALCULATE_MULTIPLE_3 = 1.2;
    static constexpr double CALCULATE_MULTIPLE_4 = 1.0;

    static int CalculateGoal(double aAtk, double bDef);
    // A BattleResultType, from the first side's view.
    static int GetResult(int mineGoal, int opponentGoal);

    static int FirstGear(double aAtk, double bDef);
    static int SecondGear(double aAtk, double bDef);
    static int ThirdGear(double aAtk, double bDef);
    static int FourthGear(double aAtk, double bDef);
    static int FifthGear(double aAtk, double bDef);

    static int CalculateFirstHalfGoal(double aAtk, double bDef);
    static int CalculateSecondHalfGoal(double aAtk, double bDef);
    static int CalculateExtraTimeGoal(double aAtk, double bDef);
    // 1 when the attempt scores, -1 when it misses.
    static int ShootOneGoal();
    // The attempts of a decided shoot-out, home and away in turn: 1 scored, 0 missed.
    static std::vector<int> ShootoutResult();
};
