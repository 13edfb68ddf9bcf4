/*
 * Describes a club as it is read from binary data and names the table type for such rows. The
 * members use types that suit the game, while `Fields` gives the type each column has in storage.
 * Small accessors then choose the name's language, the formations and the salary that fits the
 * career.
 */
#pragma once

#include <string>
#include <vector>

#include "game/config/ConfigTable.h"
#include "game/config/LocalizedText.h"
#include "game/config/PackedCell.h"

// A club (cfg_club, binary).
struct ClubConfig : BinaryConfig<ClubConfig> {
    std::string name_cn;
    std::string name_en;
    // Text here but a 32-bit integer in `Fields`, so the stored number is converted on the way in.
    std::string icon;  // the badge's sprite name
    int league = 0;
    int country = 0;
    int type = 0;  // with a position, selects the routine training
    int captain = 0;
    int coach = 0;
    int SalaryBase = 0;
    int CoachSalaryBase = 0;
    float prestige = 0;
    int Grade = 0;  // 1 is the best
    PackedCell::List Formations;
    int TacticsId = 0;
    int DefaultFormation = 0;
    std::string teamLogo;

    const std::string& name() const { return ChineseOrEnglish(name_cn, name_en); }
    // The list belongs to the row, so the reference must not outlive it.
    const std::vector<int>& GetFormations() const { return Formations; }
    // Of a player or of a coach, by the kind of career.
    int GetSalaryBase() const;

    // The template argument is the stored type and has to agree with the data, not with the
    // member. It also limits the values: Grade, in one unsigned byte, reaches 255 at most, and
    // coach, in two, 65535.
    static constexpr auto Fields = std::tuple{
        StoredAs<std::int32_t>("id", &ClubConfig::id),
        StoredAs<std::string>("name_cn", &ClubConfig::name_cn),
        StoredAs<std::string>("name_en", &ClubConfig::name_en),
        StoredAs<std::int32_t>("icon", &ClubConfig::icon),
        StoredAs<std::int16_t>("league", &ClubConfig::league),
        StoredAs<std::int32_t>("country", &ClubConfig::country),
        StoredAs<std::uint8_t>("type", &ClubConfig::type),
        StoredAs<std::int32_t>("captain", &ClubConfig::captain),
        StoredAs<std::uint16_t>("coach", &ClubConfig::coach),
        StoredAs<std::int32_t>("SalaryBase", &ClubConfig::SalaryBase),
        StoredAs<std::int32_t>("CoachSalaryBase", &ClubConfig::CoachSalaryBase),
        StoredAs<float>("prestige", &ClubConfig::prestige),
        StoredAs<std::uint8_t>("Grade", &ClubConfig::Grade),
        StoredAs<ByteList>("Formations", &ClubConfig::Formations),
        StoredAs<std::uint8_t>("TacticsId", &ClubConfig::TacticsId),
        StoredAs<std::uint8_t>("DefaultFormation", &ClubConfig::DefaultFormation),
        StoredAs<std::string>("teamLogo", &ClubConfig::teamLogo),
    };
};

using ClubConfigTable = IdentityConfigTable<ClubConfig>;
