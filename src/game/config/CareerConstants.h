#pragma once

// Kinds of career.
namespace PlayModelType {
inline constexpr int Player = 1;
}  // namespace PlayModelType

// The cfg_ability rows that the code names.
namespace AbilityId {
inline constexpr int SHOOT = 1;
inline constexpr int PASS_THE_BALL = 4;
inline constexpr int ENDURANCE = 10;
inline constexpr int WILL_POWER = 12;
inline constexpr int CORNER_KICK = 15;
inline constexpr int CONTROL_THE_BALL = 18;
}  // namespace AbilityId

// The attributes that abilities add up to.
namespace AttributeType {
inline constexpr int Atk = 1;
inline constexpr int Def = 2;
inline constexpr int Speed = 3;
inline constexpr int Power = 4;
inline constexpr int Strength = 5;
inline constexpr int Technique = 6;
inline constexpr int Atk_And_Def = 7;
}  // namespace AttributeType

// Why a contract was offered.
namespace ContractType {
inline constexpr int IN_FREE = 1;
inline constexpr int POACHING = 2;
inline constexpr int JOB_HOPPING = 3;
inline constexpr int RENEWAL = 4;
inline constexpr int FIRST_MVP = 5;
inline constexpr int UPGRADE = 6;
}  // namespace ContractType

// What became of an offer.
namespace ContractState {
inline constexpr int INIT = 1;
inline constexpr int AGREE = 3;
inline constexpr int REFUSE = 4;
inline constexpr int REMOVE = 5;
}  // namespace ContractState

// The club's opinion of the player: its ceiling, and the steps by which it moves.
namespace GoodFeelingConst {
inline constexpr int INIT_MAX = 100;
inline constexpr int APPLY_SALARY_ADJUSTMENT_FAIL = 20;
inline constexpr int APPLY_SALARY_ADJUSTMENT_SUCCESS = 10;
inline constexpr int JOB_HOPPING = 50;
inline constexpr int GET_MVP = 5;
inline constexpr int WEEK_BACK = 2;
inline constexpr int COACH_BATTLE_WIN = 2;
inline constexpr int COACH_BATTEL_LOSE = 1;
inline constexpr int COACH_CLUB_TARGET_ACHIEVE = 30;
inline constexpr int COACH_CLUB_TARGET_NOT_ACHIEVE = 30;
}  // namespace GoodFeelingConst

// The cfg_country rows that the code names.
namespace CountryType {
inline constexpr int China = 1;
inline constexpr int America = 2;
inline constexpr int Holand = 4;
inline constexpr int Germany = 104;
inline constexpr int France = 105;
}  // namespace CountryType

// The cfg_countryCode row under which country 4 is shown.
namespace CountryCodeConst {
inline constexpr int Holand = 1000168;
}  // namespace CountryCodeConst

// How badly the player is hurt.
namespace InjuryType {
inline constexpr int NORMAL = 1;
inline constexpr int SLIGHT_INJURY = 2;
inline constexpr int SERIOUS_INJURY = 3;
}  // namespace InjuryType

// How an injury is treated.
namespace TreatmentType {
inline constexpr int OPERATION = 1;
inline constexpr int CONSERVATIVE = 2;
inline constexpr int GIVE_UP = 3;
inline constexpr int DIAMOND = 4;
}  // namespace TreatmentType

// How far a skill training has got.
namespace UserSkillState {
inline constexpr int TRAINING = 0;
inline constexpr int UNTRAINED = 1;
inline constexpr int COMPLETE = 2;
inline constexpr int DOUBLE = 3;
}  // namespace UserSkillState

// Kinds of personal trainer.
namespace PTType {
inline constexpr int POWER = 1;
inline constexpr int SKILL = 2;
inline constexpr int COACH_POWER = 1;
inline constexpr int COACH_TACTICS = 2;
}  // namespace PTType

// The pools that life events are drawn from.
namespace UserGameEventLibrary {
inline constexpr int PUBLIC = 0;
inline constexpr int BATTLE_END = 1;
inline constexpr int WEEK_END = 2;
inline constexpr int NULL_CLUB = 3;
}  // namespace UserGameEventLibrary

// Kinds of reward and cost. A code between a BEGIN and its END gives experience to ability code % 100.
namespace ThingType {
inline constexpr int EMPTY_THING = 0;
inline constexpr int MONEY_ABSOLUTE = 1;
inline constexpr int SALARY_RATIO = 2;
inline constexpr int HP_ABSOLUTE = 3;
inline constexpr int HP_RATIO = 4;
inline constexpr int RAND_ABILITY_EXP = 5;
inline constexpr int FANS = 6;
inline constexpr int CLUB_GOOD_FEELING = 7;
inline constexpr int COACH_MONEY_ABSOLUTE = 2001;
inline constexpr int COACH_SALARY_RATION = 2002;
inline constexpr int COACH_HP_ABSOLUTE = 2003;
inline constexpr int COACH_HP_RATIO = 2004;
inline constexpr int COACH_CLUB_PLAYER_HP_ABSOLUTE = 2005;
inline constexpr int COACH_CLUB_PLAYER_HP_RATIO = 2006;
inline constexpr int COACH_CLUB_PLAYER_STATE = 2007;
inline constexpr int COACH_CLUB_BUDGET = 2008;
inline constexpr int COACH_CLUB_GOOD_FEELING = 2009;
inline constexpr int COACH_RAND_ABILITY_EXP_ABSOLUTE = 2010;
inline constexpr int COACH_RAND_ABILITY_EXP_SCORE_100X = 2011;
inline constexpr int ABILITY_EXP_BEGIN = 100;
inline constexpr int ABILITY_EXP_END = 199;
inline constexpr int COACH_ABILITY_EXP_ABSOLUTE_BEGIN = 2100;
inline constexpr int COACH_ABILITY_EXP_ABSOLUTE_END = 2199;
inline constexpr int COACH_ABILITY_EXP_SCORE_100X_BEGIN = 2200;
inline constexpr int COACH_ABILITY_EXP_SCORE_100X_END = 2299;
}  // namespace ThingType

// Why the player sat out, why stamina changed, how an injury ended, or why a move was refused or forced.
namespace Reason {
inline constexpr int NotPlayGoodFeeling = 1;
inline constexpr int NotPlayBan = 2;
inline constexpr int NotPlayHurt = 3;
inline constexpr int NotPlayHpNotEnough = 4;
inline constexpr int NotPlayCompete = 5;
inline constexpr int CHANGE_HP_BY_AD = 6;
inline constexpr int CHANGE_HP_BY_DAY_BACK = 7;
inline constexpr int CHANGE_HP_BY_THING = 8;
inline constexpr int CHANGE_HP_BY_BATTLE = 9;
inline constexpr int CHANGE_HP_BY_SKILL = 10;
inline constexpr int CHANGE_HP_BY_TRAIN = 11;
inline constexpr int RECOVERY_NATURAL = 12;
inline constexpr int RECOVERY_OPERATION = 13;
inline constexpr int RECOVERY_CONSERVATIVE = 14;
inline constexpr int JOBHOPPING_ERROR_CLUB_NULL = 15;
inline constexpr int JOBHOPPING_ERROR_12_WEEK = 16;
inline constexpr int JOBHOPPING_ERROR_TODAY = 17;
inline constexpr int FIRE_CONTINUE_LOSE = 18;
inline constexpr int FIRE_CLUBTARGET = 19;
inline constexpr int FIRE_GOODFEELING = 20;
inline constexpr int FIRE_MAKETROUBLE = 21;
inline constexpr int RECOVERY_DIAMOND = 22;
}  // namespace Reason
