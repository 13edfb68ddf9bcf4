/*
 * Describes a league, with its rank among leagues, its match settings and its crowd figures, and
 * names its table type. Most of it is plain data, but the crowd range stays packed as text and is
 * drawn from on request.
 */
#pragma once

#include <string>

#include "game/config/ConfigTable.h"
#include "game/config/LocalizedText.h"
#include "game/config/PackedCell.h"

// A league (cfg_league).
struct LeagueConfig : BaseConfig {
    LocalizedText Name;
    LocalizedText ShortName;
    int Type = 0;  // a LeagueType
    int RoundBattleRule = 0;
    // A whole percentage, so 10 stands for a tenth and has to be divided by 100 before it scales
    // anything.
    int HomeTeamAddRatio = 0;  // percent
    double Prestige = 0;
    int SpectatorBase = 0;
    // GetSpectatorRound draws from this range, so two calls on one row can differ; keep the number
    // if it is needed twice.
    std::string SpectatorRound;  // low|high
    int Level = 0;               // 1 is the top
    int ChampionsLeaguePlaces = 0;

    // A new draw at every call.
    int GetSpectatorRound() const { return PackedCell::Draw(SpectatorRound); }

    static constexpr auto Fields = std::tuple{
        Field{"id", &LeagueConfig::id},
        Field{"Name", &LeagueConfig::Name},
        Field{"ShortName", &LeagueConfig::ShortName},
        Field{"Type", &LeagueConfig::Type},
        Field{"RoundBattleRule", &LeagueConfig::RoundBattleRule},
        Field{"HomeTeamAddRatio", &LeagueConfig::HomeTeamAddRatio},
        Field{"Prestige", &LeagueConfig::Prestige},
        Field{"SpectatorBase", &LeagueConfig::SpectatorBase},
        Field{"SpectatorRound", &LeagueConfig::SpectatorRound},
        Field{"Level", &LeagueConfig::Level},
        Field{"ChampionsLeaguePlaces", &LeagueConfig::ChampionsLeaguePlaces},
    };
};

using LeagueConfigTable = IdentityConfigTable<LeagueConfig>;
