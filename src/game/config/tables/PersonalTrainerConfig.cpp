/*
 * Picks out the trainers of one type by testing the table's rows.
 */
#include "game/config/tables/PersonalTrainerConfig.h"

std::vector<engine::Ptr<const PersonalTrainerConfig>> PersonalTrainerConfigTable::GetTrainerListByType(
    int pttype) const {
    return AllWhere([&](const Row& row) { return row.type == pttype; });
}
