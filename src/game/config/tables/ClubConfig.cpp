/*
 * Chooses a club's salary base afresh at each call, from the career that PlayModel reports.
 */
#include "game/config/tables/ClubConfig.h"

#include "game/save/PlayModel.h"

int ClubConfig::GetSalaryBase() const {
    return PlayModel::IsPlayer() ? SalaryBase : CoachSalaryBase;
}
