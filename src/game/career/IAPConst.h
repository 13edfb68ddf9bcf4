#pragma once

#include <string>

#include "engine/OrderedMap.h"
#include "game/career/IAPOperation.h"

// An endorsement deal: diamonds for money.
struct AdvocateData {
    int cost = 0;
    int money = 0;
    IAPOperation operationId{};
};

enum class ExpMedicineType { Low = 1, Medium = 2, High = 3 };

// An experience medicine of the shop.
struct ExpMedicine {
    int id = 0;             // an ExpMedicineType
    int name = 0;           // a LangID
    int count = 0;          // uses per purchase
    float expAddition = 0;  // the bonus on each experience share
    int cost = 0;
    std::string icon;
    IAPOperation operatoinId{};
};

// The diamond prices.
struct IAPConst {
    static constexpr int SKILL_EXP_DOUBLE = 100;
    static constexpr int SKILL_TIME_REDUCE = 50;
    static constexpr float TREATMENT_PER_DAY = 1.5f;
    static constexpr int POWER = 25;
    static constexpr int COACH_POWER = 25;

    // By AdvocateLogic::AdvocateType.
    static const engine::OrderedMap<int, AdvocateData> advocateDic;
    // By ExpMedicineType.
    static const engine::OrderedMap<int, ExpMedicine> medicineDic;
};
