#pragma once

#include <optional>
#include <tuple>

#include "engine/Field.h"
#include "engine/OrderedMap.h"
#include "game/save/Nillable.h"

struct YearLogData;

// The player's counters over one match or many.
struct GameData {
    int PlayingCount = 0;
    int SubstituteCount = 0;
    int MvpCount = 0;
    int GoalCount = 0;
    int AssistsCount = 0;
    int RedCardCount = 0;
    int YellowCardCount = 0;
    int StealsStlsCount = 0;
    int HurtCount = 0;
    int ZeroKeeperCount = 0;
    int BlockCount = 0;
    int HatTrickCount = 0;
    int AB = 0;
    int H = 0;
    int HR = 0;
    int K = 0;
    // Where the record was made; these two are not counters.
    int LeaguePhaseType = 0;
    int Lid = 0;

    bool IsEmpty() const;
    void Clear();

    static constexpr auto Fields = std::tuple{
        Field{"PlayingCount", &GameData::PlayingCount},
        Field{"SubstituteCount", &GameData::SubstituteCount},
        Field{"MvpCount", &GameData::MvpCount},
        Field{"GoalCount", &GameData::GoalCount},
        Field{"AssistsCount", &GameData::AssistsCount},
        Field{"RedCardCount", &GameData::RedCardCount},
        Field{"YellowCardCount", &GameData::YellowCardCount},
        Field{"StealsStlsCount", &GameData::StealsStlsCount},
        Field{"HurtCount", &GameData::HurtCount},
        Field{"ZeroKeeperCount", &GameData::ZeroKeeperCount},
        Field{"BlockCount", &GameData::BlockCount},
        Field{"HatTrickCount", &GameData::HatTrickCount},
        Field{"AB", &GameData::AB},
        Field{"H", &GameData::H},
        Field{"HR", &GameData::HR},
        Field{"K", &GameData::K},
        Field{"LeaguePhaseType", &GameData::LeaguePhaseType},
        Field{"Lid", &GameData::Lid},
    };
};

// Adds the counters up, and keeps the phase and the league of `a`.
GameData operator+(const GameData& a, const GameData& b);

// One year's counters, by club id.
struct YearGameData {
    YearGameData() = default;
    explicit YearGameData(int id) : Id(id) {}

    int Id = 0;
    SaveMap<int, GameData> Clubs;

    void AddRecord(int clubId, const GameData& data);
    std::optional<GameData> GetRecord(int clubId) const;
    GameData GetSeasonAllRecord() const;

    static constexpr auto Fields = std::tuple{
        Field{"Id", &YearGameData::Id},
        Field{"Clubs", &YearGameData::Clubs},
    };
};

// The book of one competition: the player's counters by year and club.
struct GameDataManager {
    SaveMap<int, YearGameData> Years;

    void AddYear(int year);
    void AddRecord(int year, int clubId, const GameData& data);
    // Zeroes for a year without records, but nothing for a club that is missing from a recorded year.
    std::optional<GameData> GetRecord(int year, int clubId) const;
    GameData GetYearAllRecord(int year) const;
    // Files an old save's yearly log under the running season and the current club.
    void LoadFromYearLogData(const YearLogData& log);

    static constexpr auto Fields = std::tuple{
        Field{"Years", &GameDataManager::Years},
    };
};
