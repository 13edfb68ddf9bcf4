#pragma once

// Whether a round has been played.
namespace CourseRoundState {
inline constexpr int INIT = 1;
inline constexpr int BATTLE_SKIP = 2;
inline constexpr int BATTLE_END = 3;
}  // namespace CourseRoundState

// Whether a season is under way.
namespace SeasonState {
inline constexpr int PLAYING = 1;
inline constexpr int END = 2;
}  // namespace SeasonState

// The stages of a cup season.
namespace SeasonStage {
inline constexpr int Group = 1;
inline constexpr int Elimination = 2;
}  // namespace SeasonStage

// How far a champions-league season has got.
namespace CLSeasonState {
inline constexpr int PLAYING = 1;
inline constexpr int END = 2;
inline constexpr int GROUP_STAGE = 3;
inline constexpr int ELIMINATION_16_IN_8 = 4;
inline constexpr int ELIMINATION_8_IN_4 = 5;
inline constexpr int SEMIFINALS = 6;
inline constexpr int FINALS = 7;
}  // namespace CLSeasonState

// The rounds of a champions league.
namespace ChampionsLeagueRoundType {
inline constexpr int GROUP_STAGE = 1;
inline constexpr int ELIMINATION_16_IN_8 = 2;
inline constexpr int ELIMINATION_8_IN_4 = 3;
inline constexpr int SEMIFINALS = 4;
inline constexpr int FINALS = 5;
}  // namespace ChampionsLeagueRoundType

// The named values of a league's Level; 1 is the top.
namespace LeagueLevel {
inline constexpr int S = 1;
inline constexpr int A = 2;
inline constexpr int B = 3;
}  // namespace LeagueLevel

// Values of a league's Type.
namespace LeagueType {
inline constexpr int NORMAL = 1001;
inline constexpr int NORMAL_RESERVE = 1002;
inline constexpr int CHAMPIONS_LEAGUE_RESERVE = 9001;
}  // namespace LeagueType

// The divisions of the top league, in the order of its blocks of club ids.
namespace ClubAreaType {
inline constexpr int AL_EAST = 1;
inline constexpr int AL_MID = 2;
inline constexpr int AL_WEST = 3;
inline constexpr int NL_EAST = 11;
inline constexpr int NL_MID = 12;
inline constexpr int NL_WEST = 13;
}  // namespace ClubAreaType

// The season targets of the top league.
namespace MLBCubTarget {
inline constexpr int MLB_ENTER_TOP8 = 10001;
inline constexpr int MLB_AREA_CHAMPION = 10002;
inline constexpr int MLB_UNIT_CHAMPION = 10003;
inline constexpr int MLB_FINAL_WORLD_CHAMPION = 10004;
inline constexpr int MLB_DEFEND_FINAL_WORLD_CHAMPION = 10005;
}  // namespace MLBCubTarget

// Kinds of scheduled club event.
namespace GameEventClubType {
inline constexpr int CHANGE_COACH = 1;
inline constexpr int CHANGE_CAPTAIN = 2;
inline constexpr int CHANGE_PLAYER = 3;
inline constexpr int ADD_PLAYER = 4;
}  // namespace GameEventClubType

// The league change since last season that a season target applies to.
namespace ClubTargetIsUpgrade {
inline constexpr int NOT_CARE = 0;
inline constexpr int NOT_CHANGE = 1;
inline constexpr int UPGRADE = 2;
inline constexpr int DOWNGRADE = 3;
}  // namespace ClubTargetIsUpgrade

// Whether a season target names a rank or is relative to last season's.
namespace ClubTargetTargetType {
inline constexpr int APPOINT_TARGET_RANK = 1;
inline constexpr int RANGE_TARGET_RANK = 2;
}  // namespace ClubTargetTargetType
