/*
 * Keeps two maps by player id: the non-player players, and a reusable match wrapper for each of
 * them and for others added later. InitSome or Init has to fill the maps before LoadConfig can
 * hand players to clubs. Clear moves both maps into a waiting list, which LetGoSome then shortens
 * call by call.
 */
#include "game/competition/players/NpcPlayerManager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "game/career/User.h"
#include "game/career/player/UserModel.h"
#include "game/competition/clubs/Club.h"
#include "game/competition/clubs/ClubManager.h"
#include "game/competition/match/BattlePlayer.h"
#include "game/competition/players/NPCPlayer.h"
#include "game/config/ConfigManger.h"
#include "game/config/tables/PlayerConfig.h"

void NpcPlayerManager::Init() {
    // The largest count never runs out, so a single pass creates everyone and the result can be
    // ignored.
    InitSome(std::numeric_limits<std::size_t>::max());
}

bool NpcPlayerManager::InitSome(std::size_t count) {
    for (const PlayerConfig& row : AllConfigs<PlayerConfig>()) {
        // Skipping registered ids lets the next call resume where this one stopped, and makes the
        // first of two rows with one id win.
        if (_dic.contains(row.id)) continue;
        // The budget is tested only when another player is due. With a count of 2 and three new
        // rows, two are created and the third returns false; with just two new rows the result is
        // true.
        if (count-- == 0) return false;
        const auto player = std::make_shared<NPCPlayer>(&row);
        _dic[row.id] = player;
        _battlePlayers[row.id] = std::make_shared<BattlePlayer>(player);
    }
    return true;
}

void NpcPlayerManager::LoadConfig() {
    for (const PlayerConfig& row : AllConfigs<PlayerConfig>()) {
        const auto found = _dic.find(row.id);
        // A second row with the same id must not put the player into a second roster.
        if (found == _dic.end() || found->second->Config != &row) continue;
        ClubManager::Instance().AddClubNpcPlayer(row.club, found->second);
    }
}

void NpcPlayerManager::AddUserPlayer() {
    const auto model = User::Instance().ShareModel();
    _battlePlayers[User::Instance().GetID()] = std::make_shared<BattlePlayer>(model);
}

void NpcPlayerManager::AddIntoBattlePlayer(std::shared_ptr<BattlePlayer> player) {
    const int playerId = player->GetID();
    // The id is read beforehand because this call may move the pointer away. A wrapper already
    // registered under the id stays in place.
    _battlePlayers.try_emplace(playerId, std::move(player));
}

engine::Ptr<NPCPlayer> NpcPlayerManager::GetNpcPlayer(int playerId) const {
    const auto found = _dic.find(playerId);
    return found == _dic.end() ? nullptr : found->second.get();
}

engine::Ptr<BattlePlayer> NpcPlayerManager::GetBattlePlayer(int playerId) {
    const auto found = _battlePlayers.find(playerId);
    if (found == _battlePlayers.end()) return nullptr;
    // Every lookup clears the wrapper, so fetch it once as the match starts and not again midway.
    found->second->Clear();
    return found->second;
}

void NpcPlayerManager::ExchangeClub(int firstPlayerId, int secondPlayerId) {
    const auto first = GetNpcPlayer(firstPlayerId);
    const auto second = GetNpcPlayer(secondPlayerId);
    if (!first || !second || !first->Club || !second->Club || first->Club == second->Club) return;

    first->Club->ExchangeNpcPlayer(*first, _dic.at(secondPlayerId));
    second->Club->ExchangeNpcPlayer(*second, _dic.at(firstPlayerId));
    // The pointers are swapped last, because both roster calls above reach the old clubs through
    // them.
    std::swap(first->Club, second->Club);
}

void NpcPlayerManager::Clear() {
    _leaving.reserve(_leaving.size() + _dic.size() + _battlePlayers.size());
    for (auto& [id, player] : _dic) {
        // A player can stay on the waiting list for a while, so his club link is cut now.
        player->Clear();
        _leaving.push_back(std::move(player));
    }
    for (auto& [id, player] : _battlePlayers) {
        player->Clear();
        _leaving.push_back(std::move(player));
    }
    _dic.clear();
    _battlePlayers.clear();
}

bool NpcPlayerManager::LetGoSome(std::size_t count) {
    // Taking the smaller number keeps the unsigned subtraction from wrapping: with 5 waiting and a
    // count of 8, the new size is 0. Entries leave from the back, the latest first.
    _leaving.resize(_leaving.size() - std::min(count, _leaving.size()));
    return _leaving.empty();
}
