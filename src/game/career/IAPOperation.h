#pragma once

// What diamonds are spent on. The wallet receives the number as the reason of a spend.
enum class IAPOperation {
    SKILL_EXP_DOUBLE = 0,
    SKILL_SPEED_UP = 1,
    EXP_MEDICINE_BOUGHT_LOW = 2,
    EXP_MEDICINE_BOUGHT_MEDIUM = 3,
    EXP_MEDICINE_BOUGHT_HIGH = 4,
    EXP_COUNT_ADD = 5,
    EXP_UPGRADE_MEDIUM = 6,
    EXP_UPGRADE_HIGH = 7,
    TREATMENT = 8,
    ADVOCATE_LOW = 9,
    ADVOCATE_MEDIUM = 10,
    ADVOCATE_HIGH = 11,
    COACH_POWER = 12,
    USER_POWER = 13,
    SEASON_CD = 14,
    VERSUS_REFRESH_SCOUT = 15,
    VERSUS_SPONSOR = 16,
    BEGIN_SKILL_SPEED_UP = 17,
    _Max = 18,
};
