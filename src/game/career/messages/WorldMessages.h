#pragma once

#include <cstdint>
#include <string>

#include "game/career/messages/MessageBase.h"

// Every kind here comes back from a save as a plain WorldMessage, which lasts four days.

// A league has its champion.
class ChampionMessage : public WorldMessage {
public:
    ChampionMessage(int clubid, int leagueid);
};

// A club's streak of wins (type 1) or defeats (type -1). It lasts a day.
class ContinueMessage : public WorldMessage {
public:
    ContinueMessage(int clubid, int leagueid, int count, int type);

    std::int64_t GetRemoveTime() const override;
};

// A lopsided result in the league with that id. It lasts a day.
class BigGoalMessage : public WorldMessage {
public:
    BigGoalMessage(int league, const std::string& winName, const std::string& loseName, int winGoal, int loseGoal);

    std::int64_t GetRemoveTime() const override;
};

// A ready text that names the player.
class ConfigWorldMessage : public WorldMessage {
public:
    explicit ConfigWorldMessage(const std::string& configmsg);
};

// Somebody has won a world honor. It lasts four weeks.
class WorldHonorMessage : public WorldMessage {
public:
    WorldHonorMessage(int honorId, int playerId);

    std::int64_t GetRemoveTime() const override;
};
