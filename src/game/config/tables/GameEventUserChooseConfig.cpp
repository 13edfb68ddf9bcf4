/*
 * Turns an answer's packed cost and reward into objects, and writes the result text from them.
 * Both lists are built on first use and kept in the row. GetMessage looks for a placeholder in the
 * text and calls the matching getter, which searches one of those lists. The table gathers the
 * answers that belong to an event.
 */
#include "game/config/tables/GameEventUserChooseConfig.h"

#include <utility>

#include "engine/Strings.h"
#include "game/career/things/ThingFactory.h"
#include "game/career/things/Things.h"
#include "game/config/CareerConstants.h"

namespace {

using Choice = GameEventUserChooseConfig;

// Takes the cached list by reference so that it can fill it in place. A blank cell never reaches
// the factory.
const Choice::Things& ReadOnce(Choice::Things& things, const std::string& cell) {
    if (things.empty() && !cell.empty()) things = ThingFactory::GetThingList(cell);
    return things;
}

std::string FirstAmount(const Choice::Things& things, int absoluteType, int ratioType) {
    for (const auto& thing : things) {
        // The first match in list order wins, whichever of the two types it has: if a ratio item
        // stands before an absolute one, the ratio item's number is returned.
        if (thing->Id == absoluteType || thing->Id == ratioType) return std::to_string(thing->GetNum());
    }
    return "";
}

}  // namespace

const Choice::Things& GameEventUserChooseConfig::GetCostList() const {
    return ReadOnce(_costList, cost);
}

const Choice::Things& GameEventUserChooseConfig::GetRewardList() const {
    return ReadOnce(_rewardList, reward);
}

std::string GameEventUserChooseConfig::GetMessage() const {
    // The order decides which placeholder is filled: a text with both "{energy}" and "{ability}"
    // gets its energy and keeps "{ability}" as written.
    static constexpr std::pair<const char*, std::string (Choice::*)() const> Placeholders[]{
        {"{energy}", &Choice::GetRewardEnergy},
        {"{add_money}", &Choice::GetAddMoney},
        {"{cost_money}", &Choice::GetCostMoney},
        {"{ability}", &Choice::GetAbilityName},
    };
    auto text = message();
    if (text == "0") return "";
    for (const auto& [placeholder, value] : Placeholders) {
        // The getter runs only once its placeholder is found, so a text without any does not cause
        // the lists to be parsed.
        if (engine::Strings::Contains(text, placeholder))
            return engine::Strings::ReplaceAll(text, placeholder, (this->*value)());
    }
    return text;
}

std::string GameEventUserChooseConfig::GetRewardEnergy() const {
    return FirstAmount(GetRewardList(), ThingType::HP_ABSOLUTE, ThingType::HP_RATIO);
}

std::string GameEventUserChooseConfig::GetAddMoney() const {
    return FirstAmount(GetRewardList(), ThingType::MONEY_ABSOLUTE, ThingType::SALARY_RATIO);
}

std::string GameEventUserChooseConfig::GetCostMoney() const {
    return FirstAmount(GetCostList(), ThingType::MONEY_ABSOLUTE, ThingType::SALARY_RATIO);
}

std::string GameEventUserChooseConfig::GetAbilityName() const {
    for (const auto& thing : GetRewardList()) {
        // Recognized by class, not by Id, because the name comes from a method of
        // ThingRandAbility. It is asked of the cached object, the same one that GetRewardList
        // gives to other callers.
        if (const auto* ability = dynamic_cast<const ThingRandAbility*>(thing.get()))
            return ability->GetRandAbilityName();
    }
    return "";
}

std::vector<engine::Ptr<const Choice>> GameEventUserChooseConfigTable::GetChooseList(int gameEventId) const {
    // An event can have several answers, hence a list and not the first match.
    return AllWhere([&](const Row& row) { return row.gameEventId == gameEventId; });
}
