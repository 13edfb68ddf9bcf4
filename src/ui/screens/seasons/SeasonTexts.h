#pragma once

#include <string>

class SeasonBase;

// The wording that the reviews of a season share.
namespace SeasonTexts {

// "0.25", "0.3"; "0" without an at-bat.
std::string BattingAverage(int hits, int atBats);
// "2025", or "2025~2026".
std::string Years(const SeasonBase& season);
// The player's own in green; "None" for an id that nobody has.
std::string PlayerName(int playerId);
// In the player's green.
std::string Mine(const std::string& name);

}  // namespace SeasonTexts
