/*
 * Carries out rewards and costs on the single User instance: money, stamina, fans, good feeling
 * and ability experience. The two ratio things override GetNum, so their amount follows the
 * player's state at the moment of the call, while the others use the fixed Num. Give and Cost do
 * not call Check, so a caller who wants to refuse an unpayable cost must ask first.
 */
#include "game/career/things/Things.h"

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "game/career/User.h"
#include "game/career/achievements/AchievementManager.h"
#include "game/career/club/UserClubManager.h"
#include "game/career/player/AbilityMin.h"
#include "game/career/player/UserAbilityManager.h"
#include "game/career/player/UserModel.h"
#include "game/career/things/ThingBase.h"
#include "game/competition/clubs/Club.h"
#include "game/config/ConfigManger.h"
#include "game/config/GameConst.h"
#include "game/config/Lang.h"
#include "game/config/XShake.h"
#include "game/config/tables/AbilityConfig.h"

using namespace engine;
using AchievementConst::AchievementId;
using MoneyReason = AppEventConst::MONEY_CHANGE_REASON;

namespace {

constexpr int FallbackSalary = 1000;

// A salary of 0 means that there is no pay to go by. The base salary of one club interested in a
// free signing then stands in, or FallbackSalary when no club is found.
int WeeklyPay() {
    const auto& user = User::Instance();
    if (user.Model->Salary != 0) return user.Model->Salary;
    const auto clubs = user.ClubManager->GetContractInterestedClub(ContractType::IN_FREE, 1);
    return clubs.empty() ? FallbackSalary : clubs.front()->GetSalaryBase();
}

// The remainder is the code's distance from ABILITY_EXP_BEGIN, which holds as long as the code is
// below twice that base.
int AbilityOf(int type) {
    return type % ThingType::ABILITY_EXP_BEGIN;
}

// An ability without a table row gets an empty caption instead of failing.
std::string ExpCaption(int abilityId) {
    const auto row = FindConfig<AbilityConfig>(abilityId);
    return row ? row->name() + Lang::Get(LangID::ThingExp) : "";
}

// Shared by both experience things. They cannot be paid with, so being asked at all is logged as
// an error, yet the answer is yes.
bool CheckExperience() {
    Log::Error("ThingAbility Check ?");
    return true;
}

}  // namespace

ThingMoney::ThingMoney(int num) : ThingBase(ThingType::MONEY_ABSOLUTE, Lang::Get(LangID::ThingMoney), num) {}

void ThingMoney::Give() {
    User::Instance().AddMoney(Num, MoneyReason::ThingMoney);
}

void ThingMoney::Cost() {
    User::Instance().DelMoney(Num, false, MoneyReason::ThingMoney);
}

bool ThingMoney::Check() {
    return User::Instance().Money() >= Num;
}

ThingSalaryRatio::ThingSalaryRatio(int num) : ThingBase(ThingType::SALARY_RATIO, Lang::Get(LangID::ThingMoney), num) {}

int ThingSalaryRatio::GetNum() const {
    // The product is formed in 64 bits because two ints can overflow: a pay of 3,000,000 times
    // 1,000 is 3,000,000,000, above the int limit of 2,147,483,647. Saturate then brings it back
    // to an int.
    return Saturate(std::int64_t{WeeklyPay()} * Num);
}

void ThingSalaryRatio::Give() {
    auto& user = User::Instance();
    user.AddMoney(GetNum(), MoneyReason::ThingMoneyRatio);
    // Runs after the money is added, so that the achievement sees the new balance.
    AchievementManager::Instance().Check(AchievementId::Money, user.Money());
}

void ThingSalaryRatio::Cost() {
    User::Instance().DelMoney(GetNum(), false, MoneyReason::ThingMoneyRatio);
}

bool ThingSalaryRatio::Check() {
    return User::Instance().Money() >= GetNum();
}

ThingHP::ThingHP(int num) : ThingBase(ThingType::HP_ABSOLUTE, Lang::Get(LangID::ThingHP), num) {}

void ThingHP::Give() {
    User::Instance().AddHP(Num, true, Reason::CHANGE_HP_BY_THING);
}

void ThingHP::Cost() {
    User::Instance().DelHP(Num, Reason::CHANGE_HP_BY_THING);
}

bool ThingHP::Check() {
    return User::Instance().HP() >= Num;
}

ThingHPRatio::ThingHPRatio(int num) : ThingBase(ThingType::HP_RATIO, Lang::Get(LangID::ThingHP), num) {}

int ThingHPRatio::GetNum() const {
    // Multiplies before dividing, then drops the fraction: a maximum of 150 and a Num of 25 give
    // 37.5, so 37.
    return Truncate(static_cast<float>(User::Instance().GetMaxHP()) * static_cast<float>(Num) / 100);
}

void ThingHPRatio::Give() {
    User::Instance().AddHP(GetNum(), true, Reason::CHANGE_HP_BY_THING);
}

void ThingHPRatio::Cost() {
    User::Instance().DelHP(GetNum(), Reason::CHANGE_HP_BY_THING);
}

bool ThingHPRatio::Check() {
    // Accepts even when less stamina is left than the percentage asks for, unlike ThingHP, which
    // compares it with the current stamina.
    return true;
}

ThingFans::ThingFans(int num) : ThingBase(ThingType::FANS, Lang::Get(LangID::ThingFans), num) {}

void ThingFans::Give() {
    User::Instance().Model->AddFans(Num);
}

void ThingFans::Cost() {
    User::Instance().Model->DelFans(Num);
}

bool ThingFans::Check() {
    return true;
}

ThingGoodFeeling::ThingGoodFeeling(int num)
    : ThingBase(ThingType::CLUB_GOOD_FEELING, Lang::Get(LangID::ThingGoodFeeling), num) {}

void ThingGoodFeeling::Give() {
    User::Instance().ClubManager->AddGoodFeeling(Num);
}

void ThingGoodFeeling::Cost() {
    User::Instance().ClubManager->DelGoodFeeling(Num);
}

bool ThingGoodFeeling::Check() {
    return true;
}

// The base is built before _abilityType is set, so the caption must work the ability id out from
// the type again and cannot read the member.
ThingAbility::ThingAbility(int type, int num)
    : ThingBase(type, ExpCaption(AbilityOf(type)), num), _abilityType(AbilityOf(type)) {}

void ThingAbility::Give() {
    User::Instance().AbilityManager->AddAbilityExp(_abilityType, Num, false);
}

void ThingAbility::Cost() {
    // Takes nothing from the player and leaves only a log entry.
    Log::Error("ThingAbility cost ?");
}

bool ThingAbility::Check() {
    return CheckExperience();
}

ThingRandAbility::ThingRandAbility(int num)
    : ThingBase(ThingType::RAND_ABILITY_EXP, Lang::Get(LangID::ThingRandomAbilityExp), num) {}

// Puts the player's abilities in the bucket with the same weight of 1, so they have equal chances.
// The drawn id is kept in _addId, which a later Give overwrites.
void ThingRandAbility::Give() {
    auto& abilities = *User::Instance().AbilityManager;
    XShakeBucket<int> bucket;
    for (const auto& [id, ability] : abilities.AbilityDic) bucket.AddItem(1, id);
    _addId = bucket.GetOne();
    abilities.AddAbilityExp(_addId, Num, false);
    // Must follow the draw, because it reads _addId. From here on Name shows the ability drawn
    // instead of the general caption, so text that should name the ability has to be built after
    // Give.
    SetName();
}

void ThingRandAbility::Cost() {
    Log::Error("ThingAbilityRand cost ?");
}

bool ThingRandAbility::Check() {
    return CheckExperience();
}

std::string ThingRandAbility::GetRandAbilityName() const {
    return AbilityMin{_addId}.GetName();
}

void ThingRandAbility::SetName() {
    Name = GetRandAbilityName() + Lang::Get(LangID::ThingExp);
}
