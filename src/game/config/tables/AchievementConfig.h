/*
 * Models an achievement's row as plain data and names the table type for such rows. Name and
 * description each take six language columns, and Name and Des give callers one string in place of
 * them. `Fields` ties column names to members, so the struct and that list have to change
 * together.
 */
#pragma once

#include <string>

#include "game/config/ConfigTable.h"

// An achievement (cfg_achievement).
struct AchievementConfig : BaseConfig {
    // Languages are separate members here, not one LocalizedText, so a further language needs a
    // member and a `Fields` entry for the name and again for the description.
    std::string name_cn;
    std::string name_tc;
    std::string name_en;
    std::string name_id;
    std::string name_kr;
    std::string name_jp;
    std::string icon;
    std::string des_cn;
    std::string des_tc;
    std::string des_en;
    std::string des_id;
    std::string des_kr;
    std::string des_jp;
    int model = 0;       // an AchievementModel
    int type = 0;        // an AchievementType
    std::string script;  // the name of the rule that advances it
    int target = 0;
    int level = 0;
    int point = 0;
    std::string googleplay;
    std::string appstore;

    // Hands out a reference, whereas Des returns a new string because its filled text stands in no
    // column.
    const std::string& Name() const;
    // With its "{target}" filled.
    std::string Des() const;

    // A member left out of this list has no column tied to it and would keep its initializer. The
    // list is static, so it adds nothing to the size of a row.
    static constexpr auto Fields = std::tuple{
        Field{"id", &AchievementConfig::id},
        Field{"name_cn", &AchievementConfig::name_cn},
        Field{"name_tc", &AchievementConfig::name_tc},
        Field{"name_en", &AchievementConfig::name_en},
        Field{"name_id", &AchievementConfig::name_id},
        Field{"name_kr", &AchievementConfig::name_kr},
        Field{"name_jp", &AchievementConfig::name_jp},
        Field{"icon", &AchievementConfig::icon},
        Field{"des_cn", &AchievementConfig::des_cn},
        Field{"des_tc", &AchievementConfig::des_tc},
        Field{"des_en", &AchievementConfig::des_en},
        Field{"des_id", &AchievementConfig::des_id},
        Field{"des_kr", &AchievementConfig::des_kr},
        Field{"des_jp", &AchievementConfig::des_jp},
        Field{"model", &AchievementConfig::model},
        Field{"type", &AchievementConfig::type},
        Field{"script", &AchievementConfig::script},
        Field{"target", &AchievementConfig::target},
        Field{"level", &AchievementConfig::level},
        Field{"point", &AchievementConfig::point},
        Field{"googleplay", &AchievementConfig::googleplay},
        Field{"appstore", &AchievementConfig::appstore},
    };
};

using AchievementConfigTable = IdentityConfigTable<AchievementConfig>;
