/*
 * Gathers the honors of one type by filtering the table's rows.
 */
#include "game/config/tables/HonorConfig.h"

std::vector<engine::Ptr<const HonorConfig>> HonorConfigTable::GetHonorListByType(int type) const {
    return AllWhere([&](const Row& row) { return row.Type == type; });
}
