/*
 * Holds the player's abilities by id and routes their experience gains. Init or AddAbility has to
 * create an ability first, because AddAbilityExp ignores ids that are not there. RebornInit and
 * LoadData both go through AddAbilityExp, so levels are derived anew and achievements are checked
 * on the way.
 */
#include "game/career/player/UserAbilityManager.h"

#include "engine/Log.h"
#include "framework/client/EventManager.h"
#include "game/career/achievements/AchievementManager.h"
#include "game/career/player/AbilityMin.h"
#include "game/career/player/UserAbility.h"
#include "game/config/ConfigManger.h"
#include "game/config/GameConst.h"
#include "game/config/tables/AbilityLevelConfig.h"
#include "game/config/tables/PositionConfig.h"
#include "game/save/records/AbilitySaveData.h"

using namespace engine;
using AchievementConst::AchievementId;

void UserAbilityManager::Init(int position) {
    const auto row = FindConfig<PositionConfig>(position);
    if (!row) return;
    for (const int id : row->GetInitAbilitys()) AddAbility(id);
}

void UserAbilityManager::AddAbility(int id) {
    // An ability that is already there keeps its experience; a new one starts with none.
    AbilityDic.try_emplace(id, id, 0);
}

void UserAbilityManager::RebornInit(const engine::OrderedMap<int, int>& abilities) {
    for (const auto& [id, level] : abilities) {
        // Turns the level into the total experience at which it begins, since abilities store
        // experience and take their level from it.
        const int exp = FindConfig<AbilityLevelConfig>(level)->totalExp;
        Log::Info("RebornInit: {}  -   {}  ----   {}", id, level, exp);
        AddAbilityExp(id, exp, false);
    }
}

void UserAbilityManager::Dispose() {
    AbilityDic.clear();
}

// Returns true just when the gain raised the level. A negative gain or an ability that the player
// lacks changes nothing and returns false.
bool UserAbilityManager::AddAbilityExp(int id, int addon, bool dispatch) {
    if (addon < 0) {
        Log::Error("add ability exp addon < 0 ,addon = {}", addon);
        return false;
    }
    const auto ability = GetAbility(id);
    if (!ability) return false;

    // The old level must be read before AddExp, which updates Level in place.
    const int oldLevel = ability->Level;
    ability->AddExp(addon);
    const bool rose = ability->Level > oldLevel;
    // These checks do not depend on dispatch, so they also run for gains made while loading.
    if (rose) {
        AchievementManager::Instance().Check(AchievementId::AbilityBeyond70, ability->Level);
        AchievementManager::Instance().Check(AchievementId::AbilityBeyond145, ability->Level);
        AchievementManager::Instance().Check(AchievementId::AllAbilitiesBeyond);
    }
    // Sent even when the level stayed the same, since CurExp may have moved. Loading and rebirth
    // turn it off.
    if (dispatch) Narvo::EventManager::Instance().Dispatch("AddAbility", id, ability->Level, ability->CurExp);
    return rose;
}

void UserAbilityManager::DevUpAbilityToLevel(int id, int targetLevel) {
    const auto row = FindConfig<AbilityLevelConfig>(targetLevel);
    if (!row) return;
    for (auto& [abilityId, ability] : AbilityDic) {
        // An id of 0 or less selects all abilities.
        if (id > 0 && id != abilityId) continue;
        // Replaces the total with the start of the target level, so earlier progress is not added
        // on top. No event or achievement check follows.
        ability.TotalExp = row->totalExp;
        ability.CheckLevel();
    }
}

engine::Ptr<UserAbility> UserAbilityManager::GetAbility(int id) {
    return AbilityDic.Find(id);
}

// An ability that the player lacks counts as level 0.
int UserAbilityManager::GetLevel(int id) const {
    const UserAbility* ability = AbilityDic.Find(id);
    return ability ? ability->Level : 0;
}

int UserAbilityManager::GetEnduranceLevel() const {
    return GetLevel(AbilityId::ENDURANCE);
}

int UserAbilityManager::GetWillpowerLevel() const {
    return GetLevel(AbilityId::WILL_POWER);
}

int UserAbilityManager::GetTotalAbilityLevel() const {
    int total = 0;
    for (const auto& [id, ability] : AbilityDic) total += ability.Level;
    return total;
}

float UserAbilityManager::GetAveLevel() const {
    // The test for an empty map avoids a division by zero.
    return AbilityDic.empty() ? 0 : static_cast<float>(GetTotalAbilityLevel()) / static_cast<float>(AbilityDic.size());
}

std::vector<AbilityMin> UserAbilityManager::GetAbilityList() const {
    std::vector<AbilityMin> list;
    for (const auto& [id, ability] : AbilityDic) list.push_back({id, ability.Level});
    return list;
}

void UserAbilityManager::LoadData(const std::optional<AbilitySaveData>& data) {
    if (!data) return;
    // Saved totals are added to what the abilities hold, so they come out right when the abilities
    // start from 0.
    for (const auto& [id, exp] : data->Abilitys) AddAbilityExp(id, exp, false);
}

AbilitySaveData UserAbilityManager::PackData() const {
    AbilitySaveData data;
    // The total is enough to save, as level and progress follow from it on loading.
    for (const auto& [id, ability] : AbilityDic) data.Abilitys[id] = ability.TotalExp;
    return data;
}
