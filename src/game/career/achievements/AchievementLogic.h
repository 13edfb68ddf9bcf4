#pragma once

#include <string_view>
#include <variant>

class AchievementData;
class BattlePlayer;
class Club;
class PlayerBattle;

// What the place that checks an achievement hands to its rule.
using AchievementArgument =
    std::variant<std::monostate, bool, int, double, const BattlePlayer*, const PlayerBattle*, const Club*>;

// The rules that measure the career and move an achievement's progress. A row names its rule in the column `script`.
class AchievementLogic {
public:
    static bool HasRule(std::string_view name);
    // Does nothing when no rule has that name. A rule that takes another kind of argument is logged and skipped.
    static void Run(std::string_view name, AchievementData& data, const AchievementArgument& argument);
};
