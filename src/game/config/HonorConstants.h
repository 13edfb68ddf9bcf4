/*
 * Numbers three separate sets of plain ints: pages, counted conditions and honor rows. The
 * compiler cannot tell one set from another, so a value from the wrong namespace still compiles.
 * The numbers overlap: 2 is the Club page, the LEAGUE_MVP condition and the EUROPE_MVP honor.
 */
#pragma once

// The pages of the honor screen.
namespace HonorType {
inline constexpr int Unlisted = 0;  // on no page of the honor wall
inline constexpr int Personal = 1;
inline constexpr int Club = 2;
inline constexpr int Country = 3;
inline constexpr int VersusLeague = 10;
}  // namespace HonorType

// What has to be counted to gain an honor.
namespace HonorConditionType {
inline constexpr int MVP = 1;
inline constexpr int LEAGUE_MVP = 2;
inline constexpr int LEAGUE_CHAMPION = 3;
inline constexpr int MLB_AREA_CHAMPION = 4;
inline constexpr int MLB_UNIT_CHAMPION = 5;
inline constexpr int VERSUS_LEAGUE_CHAMPION = 2001;
inline constexpr int VERSUS_LEAGUE_MVP = 2002;
inline constexpr int VERSUS_MOST_GOAL = 2003;
inline constexpr int VERSUS_MOST_ASSIST = 2004;
inline constexpr int VERSUS_MOST_STEAL = 2005;
inline constexpr int VERSUS_MOST_ZEROKEEPER = 2006;
}  // namespace HonorConditionType

// The cfg_honor rows that the code names.
namespace HonorId {
inline constexpr int WORLD_PLAYER = 1;
inline constexpr int EUROPE_MVP = 2;
inline constexpr int EUROPE_GOLDEN_BOOT_AWARD = 3;
inline constexpr int GOLDEN_BOOT_AWARD = 5;
inline constexpr int BEST_TEAM = 6;
inline constexpr int MVP = 9;
inline constexpr int LEAGUE_MVP_BEGAN = 10;
// Ids 13 and 14 fall between LEAGUE_MVP_BEGAN and this one but are named below as World Cup
// awards, so a check of the two bounds alone takes them in too.
inline constexpr int LEAGUE_MVP_END = 15;
inline constexpr int THE_WORLD_CUP_MVP = 13;
inline constexpr int THE_WORLD_CUP_GOLDEN_BOOT = 14;
inline constexpr int MLB_DIVISION_CHAMPION = 50;
inline constexpr int MLB_AL_NL_CHAMPION = 51;
inline constexpr int LEAGUE_CHAMPION = 101;
// LEAGUE_CHAMPION, 101, sits just before this range and is not part of it.
inline constexpr int S_LEAGUE_CHAMPION_BEGIN = 102;
inline constexpr int S_LEAGUE_CHAMPION_END = 107;
inline constexpr int WORLD_CUP_CHAMPION = 201;
inline constexpr int COACH_MVP = 1001;
inline constexpr int COACH_MONTH_MVP = 1002;
inline constexpr int COACH_LEAGUE_YEAR_MVP = 1003;
inline constexpr int COACH_CL_YEAR_MVP = 1004;
inline constexpr int COACH_WORLD_YEAR_MVP = 1005;
// These last six honors have the same numbers as the conditions of the same names, unlike MVP,
// which is 9 here and 1 there.
inline constexpr int VERSUS_LEAGUE_CHAMPION = 2001;
inline constexpr int VERSUS_LEAGUE_MVP = 2002;
inline constexpr int VERSUS_MOST_GOAL = 2003;
inline constexpr int VERSUS_MOST_ASSIST = 2004;
inline constexpr int VERSUS_MOST_STEAL = 2005;
inline constexpr int VERSUS_MOST_ZEROKEEPER = 2006;
}  // namespace HonorId
