#pragma once

class BattleClubBase;

// Brings bench players on for starters of their position.
class SubstituteHelper {
public:
    static constexpr int TOTAL_SUBSTITUTE_COUNT = 7;

    static void Substitute(BattleClubBase& side, int battleType);
};
