#pragma once

#include <string>

#include "engine/OrderedMap.h"
#include "game/config/ConfigTable.h"
#include "game/config/LocalizedText.h"
#include "game/config/PackedCell.h"

struct AbilityMin;

// Levels by ability id.
using AbilityLevels = engine::OrderedMap<int, int>;

// The columns that today's players share with those of the past.
struct PlayerRow : BinaryConfig<PlayerRow> {
    std::string name_cn;
    std::string name_en;
    int Num = 0;  // on the shirt
    int club = 0;
    int position = 0;
    PackedCell::List abilitys;  // the levels of abilities 1, 2, 3 and so on
    int Price = 0;
    int InitAge = 0;
    int NormalValue = 0;
    int AuctionValue = 0;
    int GrowType = 0;

    const std::string& name() const { return ChineseOrEnglish(name_cn, name_en); }
    const AbilityLevels& GetAllAbilitys() const;

    static constexpr auto Fields = std::tuple{
        StoredAs<std::int32_t>("id", &PlayerRow::id),
        StoredAs<std::string>("name_cn", &PlayerRow::name_cn),
        StoredAs<std::string>("name_en", &PlayerRow::name_en),
        StoredAs<std::uint8_t>("Num", &PlayerRow::Num),
        StoredAs<std::int32_t>("club", &PlayerRow::club),
        StoredAs<std::uint8_t>("position", &PlayerRow::position),
        StoredAs<ByteList>("abilitys", &PlayerRow::abilitys),
        StoredAs<std::int32_t>("Price", &PlayerRow::Price),
        StoredAs<std::uint8_t>("InitAge", &PlayerRow::InitAge),
        StoredAs<std::int32_t>("NormalValue", &PlayerRow::NormalValue),
        StoredAs<std::uint16_t>("AuctionValue", &PlayerRow::AuctionValue),
        StoredAs<std::uint8_t>("GrowType", &PlayerRow::GrowType),
    };

private:
    mutable AbilityLevels _allAbilitydic;
};

// A teammate or an opponent (cfg_player, binary).
struct PlayerConfig : PlayerRow {
    // The abilities of the player's position, in its order; empty when the position has no row.
    const AbilityLevels& GetAbilitys() const;

    static int GetTotalAbilityScore(const AbilityLevels& all);
    static engine::OrderedMap<int, AbilityMin> GetAbilitysByPosition(int pos, const AbilityLevels& allAbilitys);
    static int GetAbilityScoreByPosition(int pos, const AbilityLevels& all);

private:
    mutable AbilityLevels _abilityDic;
};

// A player of the past. No such table is shipped.
struct AncientPlayerConfig : PlayerRow {};

using PlayerConfigTable = IdentityConfigTable<PlayerConfig>;
using AncientPlayerConfigTable = IdentityConfigTable<AncientPlayerConfig>;
