#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/OrderedMap.h"
#include "framework/core/Singleton.h"
#include "game/career/events/GameEvent.h"

struct GameEventSaveData;

// Decides when a story event happens and which, and remembers the clubs that have changed league.
class GameEventManager : public Singleton<GameEventManager> {
public:
    static constexpr int BATTTLE_END_TRIGGER_PERCENTAGE_ADD = 5;
    static constexpr int WEEK_END_TRIGGER_PERCENTAGE = 40;

    // The number of the next event.
    int EventIndex = 0;
    // The event that waits for a choice; not saved.
    std::shared_ptr<::UserGameEvent> UserGameEvent;

    void Init();
    void Logout();
    void Dispose();
    GameEventSaveData PackData() const;
    void LoadData(const std::optional<GameEventSaveData>& data);

    void TriggerUserSpecialEventOneRound();
    void TriggerUserGameEventWeek();
    // The chance grows with every match until an event happens.
    void TriggerUserGameEventBattleEnd();
    // Empty when no event of that library suits the player's age.
    std::shared_ptr<::UserGameEvent> PickOneUserEvent(int type);
    void ChooseUserGameEvent(int chooseIndex);
    void ClearUserGameEvent();
    void TestUserGameEvent(int id);

    void AddClubChangeLeagueEvent(int clubId, int leagueId);

private:
    void RollEvent(int library);
    void RaiseEvent(int library);

    int _battleEndTriggerRatio = 0;
    std::int64_t _clubEventTriggerTime = 0;
    // The league of each club that has left the one of its row.
    engine::OrderedMap<int, int> _clubLeagueDic;
};
