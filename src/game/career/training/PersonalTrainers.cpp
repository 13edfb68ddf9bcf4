/*
 * Hires, pays and dismisses the power trainer and the skill trainer. A TrainerPost holds what
 * differs between them, including pointers to the manager's own members, so the same code serves
 * both. BeginPT takes the first week's wage and starts the clock, CheckPTBuff settles the weeks
 * that follow, and StopPT empties the post. A trainer id of 0 marks a post as vacant.
 */
#include "framework/client/EventManager.h"
#include "game/career/GameTime.h"
#include "game/career/User.h"
#include "game/career/achievements/AchievementManager.h"
#include "game/career/messages/TextMessages.h"
#include "game/career/messages/UserMessageManager.h"
#include "game/career/training/UserTrainManager.h"
#include "game/config/ConfigManger.h"
#include "game/config/GameConst.h"
#include "game/config/Lang.h"
#include "game/config/tables/PersonalTrainerConfig.h"
#include "game/save/RecordManager.h"

using AchievementConst::AchievementId;
using MoneyReason = AppEventConst::MONEY_CHANGE_REASON;

namespace {

// What tells the two kinds of trainer apart.
struct TrainerPost {
    int Type;
    // Points to the member with the hired trainer's id, so it needs a manager to be read:
    // training.*post.Hired.
    int UserTrainManager::*Hired;
    // Points to the start of the last week paid for, not its end. The next wage is due when more
    // than a week has passed since then.
    std::int64_t UserTrainManager::*PaidUntil;
    LangID Title;
    MoneyReason HiringReason;
    MoneyReason WageReason;
    // Its wage is the least money with which CanHireSomeTrainer calls the post affordable.
    int CheapestTrainerId;
};

constexpr TrainerPost PowerPost{PTType::POWER,
                                &UserTrainManager::PowerPT,
                                &UserTrainManager::PowerPTSettleTime,
                                LangID::UIPowerTrainer,
                                MoneyReason::PowerPTStart,
                                MoneyReason::PowerPTCheck,
                                1};
constexpr TrainerPost SkillPost{PTType::SKILL,
                                &UserTrainManager::SkillPT,
                                &UserTrainManager::SkillPTSettleTime,
                                LangID::UISkillTrainer,
                                MoneyReason::SkillPTStart,
                                MoneyReason::SkillPTCheck,
                                4};

// Returns null for a type that is neither of the two, which callers have to handle.
const TrainerPost* FindPost(int type) {
    if (type == PTType::POWER) return &PowerPost;
    if (type == PTType::SKILL) return &SkillPost;
    return nullptr;
}

int Ratio(int trainerId) {
    const auto row = FindConfig<PersonalTrainerConfig>(trainerId);
    return row ? row->ratio : 0;
}

int WeekCost(int trainerId) {
    const auto row = FindConfig<PersonalTrainerConfig>(trainerId);
    return row ? row->weekCost : 0;
}

// Pays one week that has fallen due, or lets the trainer go when the money is short.
void PayWage(UserTrainManager& training, const TrainerPost& post) {
    // Exactly one week is not yet due. A call settles at most one week, so a longer gap takes
    // several: 2.5 weeks after the stored time, the first call moves it to week 1, the second to
    // week 2, and a third does nothing.
    if (training.*post.Hired == 0 || GameTime::NowTime - training.*post.PaidUntil <= GameConst::WEEK) return;
    auto& user = User::Instance();
    const int wage = WeekCost(training.*post.Hired);
    if (user.Money() < wage) {
        training.StopPT(post.Type);
        // StopPT has reset the paid time to 0, so the code below must not add a week to it.
        return;
    }
    user.DelMoney(wage, true, post.WageReason);
    // Moves on by a week instead of jumping to the present, so a late check does not shift the
    // following pay days.
    training.*post.PaidUntil += GameConst::WEEK;
}

}  // namespace

bool UserTrainManager::BeginPT(int ptId) {
    const auto row = FindConfig<PersonalTrainerConfig>(ptId);
    if (!row) return false;
    const TrainerPost* post = FindPost(row->type);
    // The wage is taken before the post is touched, so a refused payment leaves the current
    // trainer in place. With no post for the type, the skill trainer's reason is booked.
    if (!User::Instance().DelMoney(row->weekCost, true, (post ? *post : SkillPost).HiringReason)) return false;

    if (post) {
        // Replaces a trainer already in the post without calling StopPT, so no dismissal message
        // goes out, and the paid week starts afresh.
        this->*post->Hired = ptId;
        this->*post->PaidUntil = GameTime::NowTime;
    }
    Narvo::EventManager::Instance().Dispatch("PTTrain", row->type);
    RecordManager::Instance().SaveRecord();
    return true;
}

void UserTrainManager::CheckSkillPT() {
    PayWage(*this, SkillPost);
}

void UserTrainManager::CheckPowerPT() {
    PayWage(*this, PowerPost);
}

// The skill trainer is paid first and so has the first claim on scarce money. With 500 in hand and
// two wages of 300 due, the skill trainer stays and the power trainer goes, as 200 is left.
void UserTrainManager::CheckPTBuff() {
    CheckSkillPT();
    CheckPowerPT();
}

// Sends the message and checks the achievement whatever the type; a type without a post just
// leaves the title empty. It does not save the record.
void UserTrainManager::StopPT(int type) {
    std::string title;
    if (const TrainerPost* post = FindPost(type)) {
        this->*post->Hired = 0;
        this->*post->PaidUntil = 0;
        title = Lang::Get(post->Title);
    }
    User::Instance().MessageManager->Add<StopPTMessage>(title);
    AchievementManager::Instance().Check(AchievementId::PersonalTrainerEscape);
}

// GiveRoutineTrainExp reads this as percentage points on top of 100. It is 0 when the trainer has
// no table row.
int UserTrainManager::GetSkillPTBuff() const {
    return Ratio(SkillPT);
}

int UserTrainManager::GetPowerPTBuff() const {
    return Ratio(PowerPT);
}

int UserTrainManager::GetWeekCost() const {
    return WeekCost(PowerPT) + WeekCost(SkillPT);
}

bool UserTrainManager::CanHireSomeTrainer() const {
    // Looks at one post at a time, so a yes does not mean that the money would cover both.
    const auto canFill = [this](const TrainerPost& post) {
        return this->*post.Hired == 0 && User::Instance().Money() >= WeekCost(post.CheapestTrainerId);
    };
    return canFill(PowerPost) || canFill(SkillPost);
}
