#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/config/ConfigTable.h"
#include "game/config/LocalizedText.h"

class ThingBase;

// One answer to a life event (cfg_gameEventUserChoose).
struct GameEventUserChooseConfig : BaseConfig {
    int gameEventId = 0;
    LocalizedText desc;
    std::string cost;       // type:amount|type:amount
    std::string reward;     // type:amount|type:amount
    LocalizedText message;  // "0" for none

    using Things = std::vector<std::shared_ptr<ThingBase>>;

    // The same objects at every call, so the message can tell what they gave.
    const Things& GetCostList() const;
    const Things& GetRewardList() const;

    // The result text. Only one kind of placeholder is filled.
    std::string GetMessage() const;

    // What the placeholders stand for; empty when the choice has no such item.
    std::string GetRewardEnergy() const;
    std::string GetAddMoney() const;
    std::string GetCostMoney() const;
    std::string GetAbilityName() const;

    static constexpr auto Fields = std::tuple{
        Field{"id", &GameEventUserChooseConfig::id},
        Field{"gameEventId", &GameEventUserChooseConfig::gameEventId},
        Field{"desc", &GameEventUserChooseConfig::desc},
        Field{"cost", &GameEventUserChooseConfig::cost},
        Field{"reward", &GameEventUserChooseConfig::reward},
        Field{"message", &GameEventUserChooseConfig::message},
    };

private:
    mutable Things _costList;
    mutable Things _rewardList;
};

class GameEventUserChooseConfigTable : public IdentityConfigTable<GameEventUserChooseConfig> {
public:
    std::vector<engine::Ptr<const GameEventUserChooseConfig>> GetChooseList(int gameEventId) const;
};
