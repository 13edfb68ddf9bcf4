#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Handle.h"
#include "framework/core/Singleton.h"

class BattlePlayer;
class NPCPlayer;

// The registry of non-player players, and of the match wrapper that every player (the user too) reuses from match to
// match.
class NpcPlayerManager : public Singleton<NpcPlayerManager> {
public:
    // Creates the players of the player table that are not registered yet.
    void Init();
    // The same, a part at a time: creates at most `count` of them, in the same order, and returns whether all are.
    bool InitSome(std::size_t count);
    // Puts the players into their clubs.
    void LoadConfig();
    void AddUserPlayer();
    void AddIntoBattlePlayer(std::shared_ptr<BattlePlayer> player);

    engine::Ptr<NPCPlayer> GetNpcPlayer(int playerId) const;
    // The player's wrapper, cleared for a new match.
    engine::Ptr<BattlePlayer> GetBattlePlayer(int playerId);

    void ExchangeClub(int firstPlayerId, int secondPlayerId);

    // Forgets every player. They are let go of later, a share at a time, by `LetGoSome`.
    void Clear();
    void Logout() { Clear(); }
    void Dispose() { Clear(); }
    // Lets go of at most `count` of the players forgotten, and returns whether none is left.
    bool LetGoSome(std::size_t count);

private:
    std::unordered_map<int, std::shared_ptr<NPCPlayer>> _dic;
    std::unordered_map<int, std::shared_ptr<BattlePlayer>> _battlePlayers;
    // Letting go of a career's thousands of players takes a few milliseconds, too long for the frame of a tap.
    std::vector<std::shared_ptr<const void>> _leaving;
};
