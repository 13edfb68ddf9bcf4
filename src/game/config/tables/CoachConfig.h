/*
 * Describes a coach as read from binary data, with six ability levels in separate columns, and
 * names the table type. GetAbilityLevel lets callers reach those levels by number instead of by
 * member.
 */
#pragma once

#include <string>

#include "game/config/ConfigTable.h"
#include "game/config/LocalizedText.h"

// A coach (cfg_coach, binary).
struct CoachConfig : BinaryConfig<CoachConfig> {
    std::string name_cn;
    std::string name_en;
    // The digit in the name is the ability id that GetAbilityLevel takes, so the order of these
    // six matters.
    int Ability1 = 0;
    int Ability2 = 0;
    int Ability3 = 0;
    int Ability4 = 0;
    int Ability5 = 0;
    int Ability6 = 0;
    int FormationLevel = 0;

    const std::string& Name() const { return ChineseOrEnglish(name_cn, name_en); }
    // 0 outside abilities 1 to 6.
    int GetAbilityLevel(int abilityId) const;

    // Levels are stored in one unsigned byte, which allows 0 to 255, and the id in two, up to
    // 65535. The members are plain ints, so a larger value would fit them but not the stored
    // column.
    static constexpr auto Fields = std::tuple{
        StoredAs<std::uint16_t>("id", &CoachConfig::id),
        StoredAs<std::string>("name_cn", &CoachConfig::name_cn),
        StoredAs<std::string>("name_en", &CoachConfig::name_en),
        StoredAs<std::uint8_t>("Ability1", &CoachConfig::Ability1),
        StoredAs<std::uint8_t>("Ability2", &CoachConfig::Ability2),
        StoredAs<std::uint8_t>("Ability3", &CoachConfig::Ability3),
        StoredAs<std::uint8_t>("Ability4", &CoachConfig::Ability4),
        StoredAs<std::uint8_t>("Ability5", &CoachConfig::Ability5),
        StoredAs<std::uint8_t>("Ability6", &CoachConfig::Ability6),
        StoredAs<std::uint8_t>("FormationLevel", &CoachConfig::FormationLevel),
    };
};

using CoachConfigTable = IdentityConfigTable<CoachConfig>;
