/*
 * Supplies the six attribute captions, as fixed abbreviations or as localized texts.
 */
#include "game/career/logic/PropertyNamesLogic.h"

#include "game/config/InternationalLogic.h"
#include "game/config/Lang.h"

std::vector<std::string> PropertyNamesLogic::GetPlayerPropertyNames() {
    // Both lists must keep the same order, speed, stamina, technique, defense, offense, physique,
    // since callers get no keys.
    if (!InternationalLogic::IsChinese()) return {"SPD", "STA", "TEC", "DEF", "OFF", "PHY"};
    return {
        Lang::Get(LangID::AttributeSpeed),   Lang::Get(LangID::AttributeStamina), Lang::Get(LangID::AttributeTechnique),
        Lang::Get(LangID::AttributeDefense), Lang::Get(LangID::AttributeOffense), Lang::Get(LangID::AttributePhysique),
    };
}
