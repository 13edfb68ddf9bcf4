/*
 * Queues inbox messages from figures already stored in the player's wrapper, so the calls belong
 * after goals, rating, mvp and injury are settled.
 */
#include "game/competition/match/BattleMessageHelp.h"

#include "game/career/User.h"
#include "game/career/messages/BattleMessages.h"
#include "game/career/messages/FunctionMessages.h"
#include "game/career/messages/UserMessageManager.h"
#include "game/competition/match/BattlePlayer.h"

namespace {

// Both limits are inclusive: ratings of 8 and 6 bring a message, 7.2 brings none.
constexpr double PraisedScore = 8;
constexpr double CriticisedScore = 6;

}  // namespace

void BattleMessageHelp::MakePlayMessage(engine::Ptr<BattlePlayer> userPlayer, int resultType,
                                        const std::string& clubName) {
    if (!userPlayer || !userPlayer->IsPlaying()) return;

    const auto inbox = User::Instance().MessageManager;
    if (userPlayer->goal > 0) inbox->Add<BBGoalMessage>(resultType, userPlayer->goal, clubName);
    // An mvp message replaces the rating message but not the goal message, so one match yields at
    // most two here.
    if (userPlayer->mvp) {
        inbox->Add<BBMvpMessage>(resultType, clubName);
    } else if (userPlayer->score >= PraisedScore || userPlayer->score <= CriticisedScore) {
        inbox->Add<BBScoreMessage>(resultType, userPlayer->score, clubName);
    }
}

void BattleMessageHelp::MakeHurtMessage(engine::Ptr<BattlePlayer> userPlayer, const std::string& opponentClubName) {
    if (userPlayer && userPlayer->hurt) User::Instance().MessageManager->Add<InjuredMessage>(opponentClubName);
}
