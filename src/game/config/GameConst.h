#pragma once

#include <cstdint>
#include <map>

#include "game/config/CareerConstants.h"
#include "game/config/HonorConstants.h"
#include "game/config/LeagueConstants.h"
#include "game/config/MatchConstants.h"
#include "game/config/MessageConstants.h"

// The figures that the whole game shares.
namespace GameConst {

inline constexpr const char* Email = "support@dugout.example";

// The data version of new careers.
inline constexpr int NEW_CONFIG_VER = 202311;

inline constexpr int DEFAULT_LEAGUE_ID = 1022;
inline constexpr int FIRST_CLUB_ID = 101101;
inline constexpr int CLUB_RANK_INIT = -1;
inline constexpr int UP_GRADE_COUNT = 3;
inline constexpr int DOWN_GRADE_COUNT = 3;
inline constexpr int CHAMP_LEAGUE_COUNT = 4;
inline constexpr int MAX_SEASON_END_CLEAR = 4;
inline constexpr int YELLOW_TO_RED_COUNT = 2;

// The top league: six divisions of five consecutive club ids, and the last round of each phase.
inline constexpr int LEAGUE_MLB = 2001;
inline constexpr int MLB_START_CLUB_ID = 101201;
inline constexpr int MLB_FIRST_END_CLUB_ID = 101205;
inline constexpr int MLB_ROUND_FLAG = 189;
inline constexpr int MLB_8TO4 = 194;
inline constexpr int MLB_4TO2 = 201;
inline constexpr int MLB_FINAL = 208;

// Stamina.
inline constexpr int INIT_MAX_HP = 200;
inline constexpr int ADD_HP_BY_AD = 180;
inline constexpr int ADD_HP_ONE_DAY = 2;
inline constexpr int HP_CHECK_FOR_VIDEO = 20;
inline constexpr int COACH_ADD_HP_BY_AD = 120;
inline constexpr int ADD_HP_BY_AD_DAY_MAX = 10;

// Growth and training.
inline constexpr int USER_BEGIN_AGE = 15;
inline constexpr int ASSIGNED_EXP_COUNT = 4;
inline constexpr int ABILITY_MAX_LEVEL = 150;
inline constexpr int ROUTINE_TRAIN_POINT_MAX = 8;
inline constexpr int ROUTINE_TRAIN_POINT_CLUB_INIT = 8;
inline constexpr int ROUTINE_TRAIN_LEVEL_MAX = 6;

// Spans of time, in seconds.
inline constexpr int MIN = 60;
inline constexpr int HOUR = 60 * MIN;
inline constexpr int DAY = 24 * HOUR;
inline constexpr int WEEK = 7 * DAY;
inline constexpr int MONTH = 30 * DAY;
inline constexpr int YEAR = 365 * DAY;
inline constexpr std::int64_t SKILL_SPEED_UP_TICK = 183 * DAY;

// Career dates by data version, each a midnight at UTC+8: 2023-04-01, 2043-04-01, and December 21 of 2021 and 2023.
inline const std::map<int, std::int64_t> FIRST_DAY_TICK{{202311, 1680278400}};
inline const std::map<int, std::int64_t> RETIRE_DAY_TICK{{202311, 2311430400}};
inline const std::map<int, std::int64_t> FIRST_VACATION{{0, 1640016000}, {202311, 1703088000}};

}  // namespace GameConst
