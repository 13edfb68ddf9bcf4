/*
 * Fills the two constant price tables, each keyed by a tier from 1 to 3.
 */
#include "game/career/IAPConst.h"

#include "game/config/LangID.h"

// Each tier pays 50,000 money per diamond, as in 5,000,000 / 100.
const engine::OrderedMap<int, AdvocateData> IAPConst::advocateDic{
    {1, {10, 500'000, IAPOperation::ADVOCATE_LOW}},
    {2, {100, 5'000'000, IAPOperation::ADVOCATE_MEDIUM}},
    {3, {1000, 50'000'000, IAPOperation::ADVOCATE_HIGH}},
};

// The key and the row's own id must agree.
const engine::OrderedMap<int, ExpMedicine> IAPConst::medicineDic{
    {1, {1, LangID::MedicineLow, 30, 0.3f, 80, "Sprites/Medicine/1", IAPOperation::EXP_MEDICINE_BOUGHT_LOW}},
    {2, {2, LangID::MedicineMedium, 50, 0.5f, 150, "Sprites/Medicine/2", IAPOperation::EXP_MEDICINE_BOUGHT_MEDIUM}},
    {3, {3, LangID::MedicineHigh, 100, 0.9f, 400, "Sprites/Medicine/3", IAPOperation::EXP_MEDICINE_BOUGHT_HIGH}},
};
