/*
 * Converts tutorial steps to and from their names, with nullopt when there is no match.
 */
#include "game/save/TutorialEnums.h"

#include <algorithm>
#include <array>

namespace {
// A name's index is its step's number, so the order must follow the enum: BattleStart is at 6.
constexpr std::array Names{"Train",        "RoutineTrain", "GameStart", "ClubEnter",  "NextBtn",
                           "TrainMessage", "BattleStart",  "BattleEnd", "TutorialEnd"};
}  // namespace

std::optional<TutorialEnums::TutorialId> TutorialEnums::FromName(std::string_view name) {
    const auto found = std::find(Names.begin(), Names.end(), name);
    if (found == Names.end()) return std::nullopt;
    return static_cast<TutorialId>(found - Names.begin());
}

std::optional<std::string> TutorialEnums::NameOf(TutorialId id) {
    // A negative number becomes a huge index here, so the one bound check covers it too.
    const auto index = static_cast<std::size_t>(id);
    if (index >= Names.size()) return std::nullopt;
    return Names[index];
}
