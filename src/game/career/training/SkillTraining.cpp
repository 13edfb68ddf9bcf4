/*
 * Runs skill courses: timed training that pays its experience into one ability when it ends.
 * InitSkill fills the shared `_skills` map with the courses that suit the player's position, and
 * the other methods read or change those entries. A course moves from UNTRAINED to TRAINING in
 * BeginSkill, to COMPLETE when the clock reaches its end or a paid speed-up covers the rest, and
 * to DOUBLE when its experience is given a second time. Each method that changes a course tests
 * its state first, so a repeated or late call does nothing.
 */
#include <algorithm>
#include <utility>

#include "engine/Numbers.h"
#include "framework/client/EventManager.h"
#include "framework/client/PanelEvents.h"
#include "game/career/GameTime.h"
#include "game/career/IAPConst.h"
#include "game/career/IAPManager.h"
#include "game/career/User.h"
#include "game/career/achievements/AchievementManager.h"
#include "game/career/player/UserAbilityManager.h"
#include "game/career/training/SkillTrain.h"
#include "game/career/training/UserTrainManager.h"
#include "game/config/ConfigManger.h"
#include "game/config/ErrorTips.h"
#include "game/config/GameConst.h"
#include "game/config/ScreenIds.h"
#include "game/config/tables/PositionConfig.h"
#include "game/config/tables/SkillTrainConfig.h"
#include "game/panels/BattleResultUIManager.h"
#include "game/panels/SkillCompleteProperties.h"
#include "game/save/RecordManager.h"

using namespace engine;
using AchievementConst::AchievementId;

namespace {

// Ends the course and gives its experience. Nothing comes of it when the player lacks the ability.
std::optional<SkillCompleteProperties> Complete(SkillTrain& skill, const SkillTrainConfig& row) {
    // The state changes before the ability is looked up, so a course whose ability is missing
    // still ends and is not picked up as training again.
    skill.State = UserSkillState::COMPLETE;
    auto& abilities = *User::Instance().AbilityManager;
    const auto ability = abilities.GetAbility(row.abilitys);
    if (!ability) return std::nullopt;

    // The old level is copied now because `ability->Level` is read again after the experience is
    // added, to report the new one.
    const int oldLevel = ability->Level;
    // An expBase of 50 over a trainTime of 30 gives 1500. The product is formed in 64 bits, so it
    // cannot overflow before it is narrowed to int.
    const int exp = Saturate(std::int64_t{row.expBase} * row.trainTime);
    abilities.AddAbilityExp(row.abilitys, exp, false);
    return SkillCompleteProperties(skill.Id, oldLevel, ability->Level, exp);
}

void SpeedUp(SkillTrain& skill) {
    skill.Speedup = true;
    RecordManager::Instance().SaveRecord();
    // The course is shortened only when more than one speed-up's worth of time is left. With
    // exactly that much or less it completes at once, so EndTime is never moved to the present or
    // the past.
    if (skill.EndTime - GameTime::NowTime > GameConst::SKILL_SPEED_UP_TICK) {
        // The exchange returns the end time from before the cut, because the event reports both
        // the old and the new one.
        const std::int64_t oldEndTime = std::exchange(skill.EndTime, skill.EndTime - GameConst::SKILL_SPEED_UP_TICK);
        ErrorTips::Show(LangID::SPEEDUP);
        Narvo::EventManager::Instance().Dispatch("SkillSpeedUp", oldEndTime, skill.EndTime);
    } else {
        // The row can be dereferenced unchecked because SpeedUpSkill refuses to start a purchase
        // for a course without one.
        const auto result = Complete(skill, *FindConfig<SkillTrainConfig>(skill.Id));
        if (!result) return;
        OpenPanel(ScreenIds::SkillCompleteUI, *result);
        Narvo::EventManager::Instance().Dispatch("SkillSpeedUpComplete");
    }
    ClosePanel(ScreenIds::SkillSpeedUpUI);
}

}  // namespace

// A user without a position row gets no courses at all, and GetSkill then returns null for every
// id.
void UserTrainManager::InitSkill() {
    const auto position = FindConfig<PositionConfig>(User::Instance().Position());
    if (!position) return;
    const auto& abilityIds = position->GetInitAbilitys();
    for (const auto& row : AllConfigs<SkillTrainConfig>()) {
        if (std::ranges::find(abilityIds, row.abilitys) == abilityIds.end()) continue;
        // Only the id is given, so the other fields take their defaults: UNTRAINED, no times and
        // no speed-up.
        _skills.try_emplace(row.id, std::make_shared<SkillTrain>(SkillTrain{.Id = row.id}));
    }
}

// Returns null for an id that InitSkill left out, so callers must test the result.
engine::Ptr<SkillTrain> UserTrainManager::GetSkill(int id) const {
    const auto* skill = _skills.Find(id);
    return skill ? skill->get() : nullptr;
}

std::vector<std::shared_ptr<SkillTrain>> UserTrainManager::GetSortedSkills() const {
    std::vector<std::shared_ptr<SkillTrain>> skills;
    for (const auto& [id, skill] : _skills) skills.push_back(skill);
    std::ranges::stable_sort(skills, {}, &SkillTrain::Id);
    return skills;
}

engine::Ptr<SkillTrain> UserTrainManager::GetTrainingSkill() const {
    for (const auto& [id, skill] : _skills) {
        if (skill->State == UserSkillState::TRAINING) return skill;
    }
    return nullptr;
}

// Doubling replaces COMPLETE with DOUBLE, so both states are counted; otherwise the total would
// drop when a finished course is doubled.
int UserTrainManager::GetTrainedSkillCount() const {
    return static_cast<int>(std::ranges::count_if(_skills, [](const auto& entry) {
        return entry.second->State == UserSkillState::COMPLETE || entry.second->State == UserSkillState::DOUBLE;
    }));
}

// Every required ability must be present at its level or higher, and a course without requirements
// passes. A null row is refused here, which lets callers pass a lookup result straight in.
bool UserTrainManager::CheckSkillCanTrain(engine::Ptr<const SkillTrainConfig> skill) const {
    if (!skill) return false;
    return std::ranges::all_of(skill->GetRequires(), [](const auto& required) {
        const auto ability = User::Instance().AbilityManager->GetAbility(required.first);
        return ability && ability->Level >= required.second;
    });
}

bool UserTrainManager::CanStartSomeSkill() const {
    return !GetTrainingSkill() && std::ranges::any_of(_skills, [this](const auto& entry) {
        return CheckSkillCanTrain(FindConfig<SkillTrainConfig>(entry.first));
    });
}

void UserTrainManager::BeginSkill(int id) {
    const auto skill = GetSkill(id);
    const auto row = FindConfig<SkillTrainConfig>(id);
    // CheckSkillCanTrain has refused a null row by this point, so `row` can be dereferenced below.
    if (!skill || skill->State != UserSkillState::UNTRAINED || !CheckSkillCanTrain(row)) return;

    skill->State = UserSkillState::TRAINING;
    skill->BeginTime = GameTime::NowTime;
    // A trainTime of 14 ends the course fourteen days from now. Widening before the multiplication
    // keeps the product in 64 bits.
    skill->EndTime = GameTime::NowTime + std::int64_t{row->trainTime} * GameConst::DAY;
    ClosePanel(ScreenIds::SkillTrainUI);
    Narvo::EventManager::Instance().Dispatch("SkillTrain");
    RecordManager::Instance().SaveRecord();
}

void UserTrainManager::CheckSkillComplete(int days) {
    const auto skill = GetTrainingSkill();
    if (!skill) return;
    const auto row = FindConfig<SkillTrainConfig>(skill->Id);
    if (!row) return;

    // The health cost is charged before the end is tested, so the advance that finishes a course
    // is paid for too. hpSpend is a weekly price: at 14, three days cost 3 * 14 / 7 = 6. The float
    // cast keeps the fraction when the division is not even.
    User::Instance().DelHP(static_cast<float>(days * row->hpSpend) / DaysPerWeek, Reason::CHANGE_HP_BY_SKILL);
    if (GameTime::NowTime < skill->EndTime) return;

    const auto result = Complete(*skill, *row);
    if (!result) return;
    BattleResultUIManager::Instance().AddSkillCompleteUIItem(result->SkillId, result->OldLevel, result->NewLevel,
                                                             result->TotalExp);
    AchievementManager::Instance().Check(AchievementId::SkillTrainCountInLife, GetTrainedSkillCount());
}

void UserTrainManager::SpeedUpSkill() {
    const auto training = GetTrainingSkill();
    // The row is checked before any payment, since SpeedUp relies on it once the purchase
    // succeeds.
    if (!training || training->Speedup || !FindConfig<SkillTrainConfig>(training->Id)) return;
    // The callback holds its own shared pointer, so the course stays alive even if Dispose empties
    // `_skills` before the answer comes.
    const auto onPaid = [skill = _skills.at(training->Id)] {
        // The course may have ended while the wallet was answering, and must not pay out twice.
        if (skill->State == UserSkillState::TRAINING) SpeedUp(*skill);
    };
    IAPManager::Instance().Buy(IAPOperation::SKILL_SPEED_UP, IAPConst::SKILL_TIME_REDUCE, onPaid);
}

// Adds totalExp once more, so a course that gave 1500 yields 3000 in all. Only a COMPLETE course
// qualifies, and moving it to DOUBLE blocks a second call. oldLevel and totalExp are used as the
// caller passes them, without a check against the course.
void UserTrainManager::DoDoubleSkillExp(int skillId, int oldLevel, int totalExp) {
    const auto skill = GetSkill(skillId);
    const auto row = FindConfig<SkillTrainConfig>(skillId);
    if (!skill || skill->State != UserSkillState::COMPLETE || !row) return;
    auto& abilities = *User::Instance().AbilityManager;
    const auto ability = abilities.GetAbility(row->abilitys);
    if (!ability) return;

    abilities.AddAbilityExp(row->abilitys, totalExp, false);
    skill->State = UserSkillState::DOUBLE;
    OpenPanel(ScreenIds::SkillCompleteDoubleUI, SkillCompleteProperties(skillId, oldLevel, ability->Level, totalExp));
    RecordManager::Instance().SaveRecord();
}
