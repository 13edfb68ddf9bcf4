/*
 * Sorts messages by independent integer codes: the kind of an inbox message, the way the feed
 * shows it, its answer state, and what a row of the battle or contract table reports. The codes
 * are plain ints, so the compiler accepts one from the wrong namespace; 1 means CONTRACT, TEXT,
 * INIT, GOAL or AGREE_CONTRACT depending on where it is used. A number has to be unique only
 * within its own namespace.
 */
#pragma once

// Kinds of inbox message. Saves hold these numbers, so they never change.
namespace MessageType {
inline constexpr int CONTRACT = 1;
inline constexpr int USER_GAME_EVENT = 2;
inline constexpr int BATTLE = 3;
inline constexpr int WORLD = 4;
inline constexpr int INJURED = 5;
inline constexpr int HP_NOT_ENOUGH = 6;
inline constexpr int TRAIN = 7;
inline constexpr int BAN = 8;
inline constexpr int STOP_PT = 9;
inline constexpr int TREATMENT = 10;
inline constexpr int LOS_ANGELES_4AM = 11;
inline constexpr int LOS_ANGELES_4AM_TRAIN = 12;
inline constexpr int INJURED_RECOVERY = 13;
inline constexpr int REFUSE_RENEW = 14;
inline constexpr int AGREE_CONTRACT = 15;
inline constexpr int CHAMPIONS_LEAGUE_UPGRADE = 16;
inline constexpr int COACH_FIRE = 17;
inline constexpr int COACH_BLACKLIST = 18;
inline constexpr int COACH_HP_NOT_ENOUGH = 19;
inline constexpr int COACH_MPV = 20;
// The numbers step from 20 to 22 here, so the highest value, 36, is one more than the count of
// constants.
inline constexpr int COACH_YELLOW_CARD = 22;
inline constexpr int PLAYER_RETIRE = 23;
inline constexpr int COLLECTIVE_TALK = 24;
inline constexpr int CLUB_BATTLE_PLAYER_SHOW = 25;
inline constexpr int LOCKER_ROOM_RIOT = 26;
inline constexpr int COACH_NOTHING_HAPPENED = 27;
inline constexpr int LOCKER_ROOM_RIOT_RESULT = 28;
inline constexpr int FORMATION_UPGRADE = 29;
inline constexpr int NEW_PLAYER_COME = 30;
inline constexpr int CLUB_SELL_SUCCESS = 31;
inline constexpr int COLLECTIVE_TALK_RESULT = 32;
inline constexpr int MAKE_TROUBLE_FIRE = 33;
inline constexpr int BATTLE_TACTICS_MESSAGE = 34;
inline constexpr int BATTLE_TACTICS_FORMATION_MESSAGE = 35;
inline constexpr int MEDICINE_MESSAGE = 36;
}  // namespace MessageType

// How the feed shows a message.
namespace MessageShowType {
inline constexpr int TEXT = 1;
inline constexpr int FUNCTION = 2;
// Not the number of MessageType::WORLD, which is 4, so the two can't stand in for each other.
inline constexpr int WORLD = 3;
}  // namespace MessageShowType

// Whether a message has been answered.
namespace MessageState {
inline constexpr int INIT = 1;
// The states are 1, 3 and 5: compare them by name, as adding one to a state gives no other state.
inline constexpr int HANDLED = 3;
inline constexpr int RECOVERY = 5;
}  // namespace MessageState

// What a row of cfg_battleMessage reports.
namespace BattleMessageTriggerType {
inline constexpr int GOAL = 1;
inline constexpr int ASSISTS = 2;
inline constexpr int MVP = 3;
inline constexpr int SCORE = 4;
inline constexpr int YELLOWCARD = 5;
inline constexpr int SUBSTITUTE = 6;
inline constexpr int NOT_PLAY = 7;
// The COACH_ triggers start at 10, leaving 8 and 9 unassigned.
inline constexpr int COACH_BATTLE_RESULT = 10;
inline constexpr int COACH_BATTLE_HP_LACK = 11;
inline constexpr int COACH_BATTLE_YELLOWCARD = 12;
inline constexpr int COACH_BATTLE_BAN = 13;
inline constexpr int COACH_BATTLE_INJURED = 14;
}  // namespace BattleMessageTriggerType

// What a row of cfg_contractMessage reports.
namespace ContractMessageTriggerType {
// Agreeing to a contract is 1 here but 15 as MessageType::AGREE_CONTRACT, so a trigger can't serve
// as a message type without being mapped.
inline constexpr int AGREE_CONTRACT = 1;
inline constexpr int RENEW_CONTRACT = 2;
inline constexpr int COACH_AGREE_CONTRACT = 3;
inline constexpr int COACH_RENEW_CONTRACT = 4;
}  // namespace ContractMessageTriggerType
