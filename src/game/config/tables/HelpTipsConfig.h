/*
 * Pairs the title of a help pop-up with its body, both as localized text, and names the table type
 * for such rows.
 */
#pragma once

#include "game/config/ConfigTable.h"
#include "game/config/LocalizedText.h"

// The text of a help pop-up (cfg_helpTips).
struct HelpTipsConfig : BaseConfig {
    LocalizedText Title;
    LocalizedText Content;

    static constexpr auto Fields = std::tuple{
        Field{"id", &HelpTipsConfig::id},
        Field{"Title", &HelpTipsConfig::Title},
        Field{"Content", &HelpTipsConfig::Content},
    };
};

using HelpTipsConfigTable = IdentityConfigTable<HelpTipsConfig>;
