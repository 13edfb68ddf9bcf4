#pragma once

#include <string>

#include "game/career/messages/MessageBase.h"

// The press after a match: one of the templates that fit the trigger, the result and the count.
// Every kind below comes back from a save as a plain BattleMessage.
class BattleMessage : public TextMessage {
public:
    BattleMessage();
    BattleMessage(int triggerType, int battleResultType, int count, std::string clubName, std::string playerName);

    int BattleResultType = 0;
    int TriggerType = 0;
    int Count = 0;
    std::string ClubName;
    std::string PlayerName;

protected:
    // A message about the player.
    BattleMessage(int triggerType, int battleResultType, int count, std::string clubName);
    // A message about a coach's run of results.
    BattleMessage(const std::string& coachName, std::string clubName, int battleResultType, int count);
};

// The player scored runs.
class BBGoalMessage : public BattleMessage {
public:
    BBGoalMessage(int battleResultType, int count, const std::string& clubName);
};

// The player was the match's MVP.
class BBMvpMessage : public BattleMessage {
public:
    BBMvpMessage(int battleResultType, const std::string& clubName);
};

// The player's rating stood out, for good or ill.
class BBScoreMessage : public BattleMessage {
public:
    BBScoreMessage(int battleResultType, double score, const std::string& clubName);
};

// The player made assists.
class AssistsMessage : public BattleMessage {
public:
    AssistsMessage(int battleResultType, int count, const std::string& clubName);
};

// The player was warned.
class YellowMessage : public BattleMessage {
public:
    YellowMessage(int battleResultType, int count, const std::string& clubName);
};

// The player came off the bench.
class SubstituteMessage : public BattleMessage {
public:
    SubstituteMessage(int battleResultType, const std::string& clubName);
};

// The player sat the match out.
class NotPlayMessage : public BattleMessage {
public:
    NotPlayMessage(int battleResultType, const std::string& clubName);
};

// A coach's run of wins.
class CoachBattleWinMessage : public BattleMessage {
public:
    CoachBattleWinMessage(const std::string& coachName, const std::string& clubName, int winCount);
};

// A coach's run of defeats.
class CoachBattleLoseMessage : public BattleMessage {
public:
    CoachBattleLoseMessage(const std::string& coachName, const std::string& clubName, int loseCount);
};

// A coach's draw.
class CoachBattleDrawMessage : public BattleMessage {
public:
    CoachBattleDrawMessage(const std::string& coachName, const std::string& clubName, int winCount);
};
