#include "game/save/TutorialEnums.h"

#include <algorithm>
#include <array>

std::optional<TutorialEnums::TutorialId> TutorialEnums::FromName(std::string_view name) {
    static constexpr std::array names{"Train",        "RoutineTrain", "GameStart", "ClubEnter",  "NextBtn",
                                      "TrainMessage", "BattleStart",  "BattleEnd", "TutorialEnd"};
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) return std::nullopt;
    return static_cast<TutorialId>(found - names.begin());
}
