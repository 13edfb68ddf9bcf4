/*
 * Builds the texts of the press messages that follow a match. Each kind passes its trigger, result
 * and count to a shared constructor, which draws a fitting template and fills in the player and
 * the club. Kinds with further placeholders fill those afterwards, on the text that is already in
 * place.
 */
#include "game/career/messages/BattleMessages.h"

#include <utility>

#include "engine/Numbers.h"
#include "game/career/User.h"
#include "game/career/messages/MessageBase.h"
#include "game/career/messages/MessageText.h"
#include "game/config/ConfigManger.h"
#include "game/config/GameConst.h"
#include "game/config/InternationalLogic.h"
#include "game/config/Lang.h"
#include "game/config/XNum.h"
#include "game/config/tables/BattleMessageConfig.h"

using namespace engine;
using MessageText::Fill;

// Sets only the type, and the text can then come from LoadData. The trigger, result, count and
// names aren't packed, so they keep their defaults after a load.
BattleMessage::BattleMessage() : TextMessage(MessageType::BATTLE) {}

BattleMessage::BattleMessage(int triggerType, int battleResultType, int count, std::string clubName,
                             std::string playerName)
    : TextMessage(MessageType::BATTLE),
      BattleResultType(battleResultType),
      TriggerType(triggerType),
      Count(count),
      ClubName(std::move(clubName)),
      PlayerName(std::move(playerName)) {
    // The names have been moved into the members by now, so the body must read ClubName and
    // PlayerName, not the parameters. When no row fits, the text stays empty.
    if (const auto row = ConfigManger::Instance().GetTable<BattleMessageConfigTable>()->GetRandConfig(
            TriggerType, BattleResultType, Count)) {
        _message = Fill(row->Lang(), {{"{name}", PlayerName}, {"{club}", ClubName}});
    }
}

// Takes the player's name from the current User, so the career's user must be set up before such a
// message is built.
BattleMessage::BattleMessage(int triggerType, int battleResultType, int count, std::string clubName)
    : BattleMessage(triggerType, battleResultType, count, std::move(clubName), User::Instance().Name()) {}

// Passes an empty player name, so a {name} in a coach template would vanish.
BattleMessage::BattleMessage(const std::string& coachName, std::string clubName, int battleResultType, int count)
    : BattleMessage(BattleMessageTriggerType::COACH_BATTLE_RESULT, battleResultType, count, std::move(clubName), "") {
    _message = Fill(_message, {{"{coach}", coachName}});
}

BBGoalMessage::BBGoalMessage(int battleResultType, int count, const std::string& clubName)
    : BattleMessage(BattleMessageTriggerType::GOAL, battleResultType, count, clubName) {
    // The count selects the template as a number; only the text shown may turn it into Chinese
    // numerals.
    const std::string runs = InternationalLogic::IsChinese() ? XNum::ToChineseEasy(count) : std::to_string(count);
    _message = Fill(_message, {{"{goal_type}", Lang::Get(LangID::GoalType1)}, {"{N}", runs}});
}

// There is nothing to count here, so the template is looked up with a fixed count of 1.
BBMvpMessage::BBMvpMessage(int battleResultType, const std::string& clubName)
    : BattleMessage(BattleMessageTriggerType::MVP, battleResultType, 1, clubName) {}

BBScoreMessage::BBScoreMessage(int battleResultType, double score, const std::string& clubName)
    : BattleMessage(BattleMessageTriggerType::SCORE, battleResultType, Truncate(score), clubName) {
    _message = Fill(_message, {{"{score}", FormatFixed(RoundHalfEven(score, 1), 1)}});
}

AssistsMessage::AssistsMessage(int battleResultType, int count, const std::string& clubName)
    : BattleMessage(BattleMessageTriggerType::ASSISTS, battleResultType, count, clubName) {}

YellowMessage::YellowMessage(int battleResultType, int count, const std::string& clubName)
    : BattleMessage(BattleMessageTriggerType::YELLOWCARD, battleResultType, count, clubName) {}

SubstituteMessage::SubstituteMessage(int battleResultType, const std::string& clubName)
    : BattleMessage(BattleMessageTriggerType::SUBSTITUTE, battleResultType, 1, clubName) {}

NotPlayMessage::NotPlayMessage(int battleResultType, const std::string& clubName)
    : BattleMessage(BattleMessageTriggerType::NOT_PLAY, battleResultType, 1, clubName) {}

CoachBattleWinMessage::CoachBattleWinMessage(const std::string& coachName, const std::string& clubName, int winCount)
    : BattleMessage(coachName, clubName, BattleResultType::WIN, winCount) {}

CoachBattleLoseMessage::CoachBattleLoseMessage(const std::string& coachName, const std::string& clubName, int loseCount)
    : BattleMessage(coachName, clubName, BattleResultType::LOSE, loseCount) {}

CoachBattleDrawMessage::CoachBattleDrawMessage(const std::string& coachName, const std::string& clubName, int winCount)
    : BattleMessage(coachName, clubName, BattleResultType::DRAW, winCount) {}
