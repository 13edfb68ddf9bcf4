/*
 * Reads the cool-down from the season's config row, or takes eight hours when there is none.
 */
#include "game/career/logic/SeasonCdTimeLogic.h"

#include "game/config/ConfigManger.h"
#include "game/config/GameConst.h"
#include "game/config/tables/SeasonCDConfig.h"

int SeasonCdTimeLogic::GetCD(int seasonRoundId) {
    const auto row = FindConfig<SeasonCDConfig>(seasonRoundId);
    return row ? row->CD : 8 * GameConst::HOUR;
}
