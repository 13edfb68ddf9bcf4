#pragma once

#include <vector>

#include "engine/Handle.h"
#include "game/career/things/ThingFactory.h"

struct GameEventUserChooseConfig;

// Something that happens in the career and hands out rewards and costs.
class GameEvent {
public:
    GameEvent(int id, int configid) : Id(id), ConfigId(configid) {}

    // The event's number in the career, and its row.
    int Id;
    int ConfigId;

    // Gives the items and lists them in a tip.
    void DoReward(const ThingList& items) const;
    void DoCost(const ThingList& items) const;
};

// A story event that waits for the player's choice.
class UserGameEvent : public GameEvent {
public:
    using GameEvent::GameEvent;

    std::vector<engine::Ptr<const GameEventUserChooseConfig>> GetChooseList() const;
    // Carries out the option with that row id.
    void DoChoose(int chooseIndex) const;
};
