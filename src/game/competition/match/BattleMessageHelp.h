#pragma once

#include <string>

#include "engine/Handle.h"

class BattlePlayer;

// Turns the user's match into messages in his inbox.
class BattleMessageHelp {
public:
    static void MakePlayMessage(engine::Ptr<BattlePlayer> userPlayer, int resultType, const std::string& clubName);
    static void MakeHurtMessage(engine::Ptr<BattlePlayer> userPlayer, const std::string& opponentClubName);
    static void MakeBanMessage(engine::Ptr<BattlePlayer>, const std::string& /*opponentClubName*/) {}
};
