/*
 * Adds up the player's match counters and files them by year and then by club. Records flow from
 * GameDataManager through YearGameData into one GameData per club, where a further record is added
 * to the one already there. The Counters list drives the summing, the test for emptiness and the
 * old yearly log alike.
 */
#include "game/career/statistics/GameData.h"

#include <algorithm>
#include <array>
#include <span>

#include "game/career/User.h"
#include "game/career/statistics/YearLog.h"
#include "game/competition/leagues/League.h"
#include "game/competition/leagues/LeagueManager.h"
#include "game/competition/leagues/Season.h"

namespace {

// A counter missing from this list would be ignored by IsEmpty and by both kinds of adding. The
// order matters too: the old log uses the first OldLogCounters entries, so new counters belong at
// the end.
constexpr std::array Counters{
    &GameData::PlayingCount,
    &GameData::SubstituteCount,
    &GameData::MvpCount,
    &GameData::GoalCount,
    &GameData::AssistsCount,
    &GameData::RedCardCount,
    &GameData::YellowCardCount,
    &GameData::StealsStlsCount,
    &GameData::HurtCount,
    &GameData::ZeroKeeperCount,
    &GameData::BlockCount,
    &GameData::HatTrickCount,
    &GameData::AB,
    &GameData::H,
    &GameData::HR,
    &GameData::K,
};
// The old yearly log knew the counters before HatTrickCount.
constexpr std::size_t OldLogCounters = 11;

}  // namespace

// The phase and the league do not count, so a record with only those set is still empty.
bool GameData::IsEmpty() const {
    return std::ranges::all_of(Counters, [this](auto counter) { return this->*counter <= 0; });
}

void GameData::Clear() {
    *this = {};
}

GameData operator+(const GameData& a, const GameData& b) {
    GameData sum = a;
    for (const auto counter : Counters) sum.*counter += b.*counter;
    return sum;
}

void YearGameData::AddRecord(int clubId, const GameData& data) {
    const auto [entry, added] = Clubs.try_emplace(clubId, data);
    // try_emplace leaves an existing entry untouched, so it is added to here. The entry's first
    // phase and league stay.
    if (!added) entry->second = entry->second + data;
}

std::optional<GameData> YearGameData::GetRecord(int clubId) const {
    if (const GameData* record = Clubs.Find(clubId)) return *record;
    return std::nullopt;
}

GameData YearGameData::GetSeasonAllRecord() const {
    GameData sum;
    for (const auto& [clubId, record] : Clubs) sum = sum + record;
    return sum;
}

// The year serves as key and as Id. A year that is already there keeps its records.
void GameDataManager::AddYear(int year) {
    Years.try_emplace(year, year);
}

void GameDataManager::AddRecord(int year, int clubId, const GameData& data) {
    AddYear(year);
    Years.at(year).AddRecord(clubId, data);
}

std::optional<GameData> GameDataManager::GetRecord(int year, int clubId) const {
    const YearGameData* records = Years.Find(year);
    return records ? records->GetRecord(clubId) : GameData{};
}

GameData GameDataManager::GetYearAllRecord(int year) const {
    const YearGameData* records = Years.Find(year);
    return records ? records->GetSeasonAllRecord() : GameData{};
}

// Stops at the first league with a running season, so the log is filed once. Without such a league
// nothing is filed.
void GameDataManager::LoadFromYearLogData(const YearLogData& log) {
    for (const auto& league : LeagueManager::Instance().GetAllLeague()) {
        if (const auto season = league->GetNowSeason()) {
            AddRecord(season->GetBeginYear(), User::Instance().GetClubId(), log);
            return;
        }
    }
}

void NewYearLogData::Clear() {
    *this = {};
}

void YearLogData::Clear() {
    *this = {};
}

void YearLogData::Add(const GameData& data) {
    for (const auto counter : std::span(Counters).first(OldLogCounters)) this->*counter += data.*counter;
}
