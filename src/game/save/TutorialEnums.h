#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace TutorialEnums {

// The steps of the guided tutorial. Saves store these numbers.
enum class TutorialId {
    Train = 0,
    RoutineTrain = 1,
    GameStart = 2,
    ClubEnter = 3,
    NextBtn = 4,
    TrainMessage = 5,
    BattleStart = 6,
    BattleEnd = 7,
    TutorialEnd = 8,
};

std::optional<TutorialId> FromName(std::string_view name);
std::optional<std::string> NameOf(TutorialId id);

}  // namespace TutorialEnums
