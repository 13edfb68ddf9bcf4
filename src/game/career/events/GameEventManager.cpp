/*
 * Rolls for story events and holds the one that waits for an answer, and keeps a record of clubs
 * that play outside their configured league. The triggers for a round, a week and a finished match
 * end in RaiseEvent, which picks a row by occasion and age and queues its panel.
 * ChooseUserGameEvent then consumes the event. On loading, the saved league moves are replayed
 * through LeagueManager.
 */
#include "game/career/events/GameEventManager.h"

#include <utility>

#include "game/career/User.h"
#include "game/competition/clubs/Club.h"
#include "game/competition/clubs/ClubManager.h"
#include "game/competition/leagues/League.h"
#include "game/competition/leagues/LeagueManager.h"
#include "game/config/ConfigManger.h"
#include "game/config/GameConst.h"
#include "game/config/XShake.h"
#include "game/config/tables/ClubConfig.h"
#include "game/config/tables/GameEventUserConfig.h"
#include "game/panels/BattleResultUIManager.h"
#include "game/save/TutorialEnums.h"
#include "game/save/TutorialManager.h"
#include "game/save/records/GameEventSaveData.h"

void GameEventManager::Init() {
    _clubEventTriggerTime = 0;
    EventIndex = 1;
    _battleEndTriggerRatio = 0;
}

void GameEventManager::Logout() {
    Dispose();
}

// EventIndex goes back to 0 here, while Init starts the numbering at 1.
void GameEventManager::Dispose() {
    ClearUserGameEvent();
    EventIndex = 0;
    _clubLeagueDic.clear();
}

GameEventSaveData GameEventManager::PackData() const {
    return {
        .EventIndex = EventIndex,
        .BattleEndTriggerRatio = _battleEndTriggerRatio,
        .ClubEventTriggerTime = _clubEventTriggerTime,
        .ClubLeagueDic = _clubLeagueDic,
    };
}

void GameEventManager::LoadData(const std::optional<GameEventSaveData>& data) {
    if (!data) return;
    EventIndex = data->EventIndex;
    _battleEndTriggerRatio = data->BattleEndTriggerRatio;
    _clubEventTriggerTime = data->ClubEventTriggerTime;

    // Each move that is made again records itself through AddClubChangeLeagueEvent.
    auto& leagues = LeagueManager::Instance();
    // Walks the saved map and not _clubLeagueDic, which changes while the moves are replayed. A
    // club or league that no longer exists is skipped.
    for (const auto& [clubId, leagueId] : data->ClubLeagueDic) {
        const auto club = ClubManager::Instance().GetClub(clubId);
        if (!club) continue;
        const auto from = leagues.GetLeague(club->LeagueId);
        const auto to = leagues.GetLeague(leagueId);
        if (from && to) leagues.ChangeClubLeague(*club, *from, *to);
    }
}

void GameEventManager::TriggerUserSpecialEventOneRound() {
    // PickOneUserEvent lets PUBLIC rows fit every occasion, so asking for PUBLIC yields those rows
    // alone.
    RollEvent(UserGameEventLibrary::PUBLIC);
}

void GameEventManager::TriggerUserGameEventWeek() {
    RollEvent(UserGameEventLibrary::WEEK_END);
}

void GameEventManager::TriggerUserGameEventBattleEnd() {
    // Raised before the roll: the first match rolls at 5 percent, the second at 10, the third at
    // 15. A hit starts the climb again from 0, even if no event then suits the player.
    _battleEndTriggerRatio += BATTTLE_END_TRIGGER_PERCENTAGE_ADD;
    if (!XShake::PercentageResult(_battleEndTriggerRatio)) return;
    _battleEndTriggerRatio = 0;
    RaiseEvent(UserGameEventLibrary::BATTLE_END);
}

// Nothing is rolled until the tutorial has ended.
void GameEventManager::RollEvent(int library) {
    if (!TutorialManager::Instance().IsTutored(TutorialEnums::TutorialId::TutorialEnd)) return;
    if (XShake::PercentageResult(WEEK_END_TRIGGER_PERCENTAGE)) RaiseEvent(library);
}

void GameEventManager::RaiseEvent(int library) {
    // Replaces an event that is still unanswered, and leaves none waiting when no row fits.
    UserGameEvent = PickOneUserEvent(library);
    if (UserGameEvent) BattleResultUIManager::Instance().AddGameEventUI();
}

std::shared_ptr<UserGameEvent> GameEventManager::PickOneUserEvent(int type) {
    const int age = User::Instance().GetAge();
    XShakeBucket<const GameEventUserConfig*> bucket;
    for (const auto& row : AllConfigs<GameEventUserConfig>()) {
        const bool fitsOccasion = row.Library == type || row.Library == UserGameEventLibrary::PUBLIC;
        // Both age limits are inclusive, and each fitting row has the same weight.
        if (fitsOccasion && row.MINAge <= age && age <= row.MAXAge) bucket.AddItem(1, &row);
    }
    const GameEventUserConfig* row = bucket.GetOne();
    // The number is used up only when a row was found.
    return row ? std::make_shared<::UserGameEvent>(EventIndex++, row->id) : nullptr;
}

void GameEventManager::ChooseUserGameEvent(int chooseIndex) {
    // The event is taken out before it runs, so a second choice finds nothing and cannot collect
    // the reward twice.
    if (const auto event = std::exchange(UserGameEvent, nullptr)) event->DoChoose(chooseIndex);
}

void GameEventManager::ClearUserGameEvent() {
    UserGameEvent = nullptr;
}

// Skips the age and occasion tests and queues no panel.
void GameEventManager::TestUserGameEvent(int id) {
    UserGameEvent = std::make_shared<::UserGameEvent>(EventIndex++, id);
}

void GameEventManager::AddClubChangeLeagueEvent(int clubId, int leagueId) {
    // The row is looked up only for a club that is already recorded. If its row says league 1, a
    // move to 2 is stored, and the move back to 1 erases the entry.
    const bool backHome = _clubLeagueDic.contains(clubId) && FindConfig<ClubConfig>(clubId)->league == leagueId;
    if (backHome) {
        _clubLeagueDic.erase(clubId);
    } else {
        _clubLeagueDic[clubId] = leagueId;
    }
}
