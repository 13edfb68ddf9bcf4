#pragma once

// Ids of cfg_position rows. The names are historical; the table says what each position is.
namespace PositionId {
inline constexpr int FW = 1;
inline constexpr int CF = 2;
inline constexpr int LW = 3;
inline constexpr int RW = 4;
inline constexpr int AMC = 5;
inline constexpr int ML = 6;
inline constexpr int MR = 7;
inline constexpr int MC = 8;
inline constexpr int DM = 9;
inline constexpr int DL = 10;
inline constexpr int DR = 11;
inline constexpr int DC = 12;
inline constexpr int GK = 13;
}  // namespace PositionId

// Kinds of position: outfielder, baseman, shortstop, pitcher, catcher and designated hitter.
namespace PlayerPositionType {
inline constexpr int WYS = 1;
inline constexpr int LeiShou = 2;
inline constexpr int YouJiShou = 3;
inline constexpr int TouShou = 4;
inline constexpr int BuShou = 5;
inline constexpr int JiQiuShou = 6;
}  // namespace PlayerPositionType

// Which of a position's ratios a match asks for.
namespace BattleRatioType {
inline constexpr int StealsStls = 1;
inline constexpr int Hurt = 2;
inline constexpr int YellowCard = 3;
inline constexpr int Goal = 4;
inline constexpr int Assists = 5;
}  // namespace BattleRatioType

// How a match ended for one side. ALL marks a message that fits any result.
namespace BattleResultType {
inline constexpr int WIN = 1;
inline constexpr int DRAW = 0;
inline constexpr int LOSE = -1;
inline constexpr int ALL = 99;
}  // namespace BattleResultType

// A player's part in a match.
namespace BattlePlayerState {
inline constexpr int NOT_PLAYING = 0;
inline constexpr int SUBSTITUTE = 1;
inline constexpr int SUBSTITUTE_PLAYING = 2;
inline constexpr int FIRST = 3;
}  // namespace BattlePlayerState

// How far a match has got.
namespace BattleState {
inline constexpr int INIT = 1;
inline constexpr int FIRST_HALF_BEGIN = 101;
inline constexpr int FIRST_HALF_END = 102;
inline constexpr int SECOND_HALF_BEGIN = 103;
inline constexpr int SECOND_HALF_END = 104;
inline constexpr int BATTLE_END = 3;
inline constexpr int BATTLE_SKIP = 4;
}  // namespace BattleState

// Marks on the match clock.
namespace BattleTime {
inline constexpr int FIRST_HALF_TIME = 48;
inline constexpr int TOTAL_TIME = 93;
inline constexpr int EXTRA_TIME = 120;
}  // namespace BattleTime

// Kinds of match.
namespace BattleType {
inline constexpr int LEAGUE = 1;
}  // namespace BattleType

// The figures that a season keeps for each player.
namespace StatisticsType {
inline constexpr int Goal = 1;
inline constexpr int Assists = 2;
inline constexpr int Mvp = 3;
inline constexpr int Score = 4;
inline constexpr int StealsStls = 5;
inline constexpr int ZeroKeeper = 6;
inline constexpr int PlayingCount = 7;
inline constexpr int YellowCard = 8;
inline constexpr int Block = 9;
inline constexpr int RedCard = 10;
inline constexpr int AB = 11;
inline constexpr int H = 12;
inline constexpr int HR = 13;
inline constexpr int K = 14;
}  // namespace StatisticsType
