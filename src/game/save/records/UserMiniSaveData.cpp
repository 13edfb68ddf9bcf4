/*
 * Drops the fraction of an amount for the slot summary: 1234.9 becomes 1234.
 */
#include "game/save/records/UserMiniSaveData.h"

#include "engine/Numbers.h"

void UserMiniSaveData::SetMoney(double money) {
    Money = engine::Truncate(money);
}
