/*
 * Turns the type codes and amounts that the tables write as text into thing objects. GetThingList
 * cuts the text at '|' into items and an item at ':' into its type and amount, then Create picks
 * the class for the type. A part that is not a number throws, while a type that Create does not
 * know is dropped in silence.
 */
#include "game/career/things/ThingFactory.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/Strings.h"
#include "game/career/things/ThingBase.h"
#include "game/career/things/Things.h"
#include "game/config/GameConst.h"

using namespace engine;

namespace {

int NumberAt(const std::vector<std::string>& parts, std::size_t index, std::string_view list) {
    const auto number = index < parts.size() ? Strings::ParseInt(parts[index]) : std::nullopt;
    if (!number) throw std::invalid_argument(fmt::format("\"{}\" is not a list of type:amount items", list));
    return *number;
}

}  // namespace

std::shared_ptr<ThingBase> ThingFactory::Create(int type, int num) {
    // Both bounds are exclusive. The ability codes are tested as a range so that they need no
    // cases in the switch below.
    if (type > ThingType::ABILITY_EXP_BEGIN && type < ThingType::ABILITY_EXP_END)
        return std::make_shared<ThingAbility>(type, num);
    switch (type) {
        case ThingType::MONEY_ABSOLUTE: return std::make_shared<ThingMoney>(num);
        case ThingType::SALARY_RATIO: return std::make_shared<ThingSalaryRatio>(num);
        case ThingType::HP_ABSOLUTE: return std::make_shared<ThingHP>(num);
        case ThingType::HP_RATIO: return std::make_shared<ThingHPRatio>(num);
        case ThingType::RAND_ABILITY_EXP: return std::make_shared<ThingRandAbility>(num);
        case ThingType::FANS: return std::make_shared<ThingFans>(num);
        case ThingType::CLUB_GOOD_FEELING: return std::make_shared<ThingGoodFeeling>(num);
        default: return nullptr;
    }
}

ThingList ThingFactory::GetThingList(std::string_view str) {
    ThingList things;
    for (const auto& item : Strings::Split(str, '|')) {
        const auto parts = Strings::Split(item, ':');
        const int type = NumberAt(parts, 0, str);
        // Tested before the amount is read, so an empty item may leave its amount out. An unknown
        // type still needs a readable one.
        if (type == ThingType::EMPTY_THING) continue;
        if (auto thing = Create(type, NumberAt(parts, 1, str))) things.push_back(std::move(thing));
    }
    return things;
}
