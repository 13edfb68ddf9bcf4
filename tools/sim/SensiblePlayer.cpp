/*
 * Makes the choices of a career by reading the managers of the user and calling their operations;
 * it keeps no state of its own. At the hub, Prepare settles offers, health and training in turn
 * and then passes the rest between seasons. After a match, Answer acts on the panel it is shown,
 * by sharing out experience or choosing in an event.
 */
#include "sim/SensiblePlayer.h"

#include <algorithm>

#include "engine/Clock.h"
#include "game/career/User.h"
#include "game/career/club/UserClubManager.h"
#include "game/career/events/GameEventManager.h"
#include "game/career/history/UserBattleManager.h"
#include "game/career/player/UserAbilityManager.h"
#include "game/career/player/UserModel.h"
#include "game/career/training/UserTrainManager.h"
#include "game/config/ConfigManger.h"
#include "game/config/GameConst.h"
#include "game/config/ScreenIds.h"
#include "game/config/TimeStamp.h"
#include "game/config/XShake.h"
#include "game/config/tables/ClubConfig.h"
#include "game/config/tables/GameEventUserChooseConfig.h"
#include "game/config/tables/PersonalTrainerConfig.h"
#include "game/config/tables/RoutineTrainConfig.h"
#include "game/config/tables/SkillTrainConfig.h"
#include "game/panels/BattleResultUIManager.h"
#include "game/save/RecordManager.h"

namespace {

// HP of exactly 40 is not yet tired; 39 is.
constexpr int TiredHP = 40;
// A trainer is hired when the salary pays him this many times over.
constexpr int SalariesPerTrainer = 3;

// A smaller number is a better grade, so the comparisons below look for the lower one. The id must
// be in the club table, as the result is used unchecked.
int GradeOf(int clubId) {
    return FindConfig<ClubConfig>(clubId)->Grade;
}

// A better grade of club first, then more money.
bool IsBetter(const Contract& a, const Contract& b) {
    // Salary counts only between equal grades: an offer from grade 1 beats one from grade 2,
    // however much the latter pays.
    return GradeOf(a.ClubId) != GradeOf(b.ClubId) ? GradeOf(a.ClubId) < GradeOf(b.ClubId) : a.Salary > b.Salary;
}

// A move within the same grade is not worth leaving a season half played.
bool IsWorthSigning(const Contract& offer, const UserClubManager& clubs) {
    if (!clubs.Club || offer.Type == ContractType::RENEWAL) return true;
    return GradeOf(offer.ClubId) < GradeOf(clubs.GetClubId());
}

// Signs one offer at most. Only offers still in their initial state compete, and of two equal ones
// the first met stays, because a later one must be strictly better.
void AnswerOffers() {
    auto& clubs = *User::Instance().ClubManager;
    const Contract* best = nullptr;
    for (const auto& [id, offer] : clubs.ContractDic) {
        if (offer->State != ContractState::INIT || !IsWorthSigning(*offer, clubs)) continue;
        if (!best || IsBetter(*offer, *best)) best = offer.get();
    }
    if (best) clubs.AgreeContract(best->Id);
}

void LookAfterHealth() {
    auto& user = User::Instance();
    if (user.InjuredType() != InjuryType::NORMAL) user.Treatment(TreatmentType::CONSERVATIVE);
    if (user.HP() < TiredHP) user.AddHPByAD();
}

void PlaceRoutinePoints(UserTrainManager& training) {
    const auto& routines = AllConfigs<RoutineTrainConfig>();
    // Each pass offers every routine one level, which spreads the points instead of filling the
    // first routine. The limit on passes ends the loop even when some points can't be placed.
    for (int pass = 0; pass < GameConst::ROUTINE_TRAIN_POINT_MAX && training.RoutineTrainPoint > 0; ++pass) {
        for (const auto& routine : routines) training.AddRoutineTrainLevel(routine.id);
    }
}

// Does nothing while a skill is in training. Otherwise it begins the first one in sorted order
// that is untrained, costs no diamonds and may be trained, and stops there.
void StartFreeSkill(UserTrainManager& training) {
    if (training.GetTrainingSkill()) return;
    for (const auto& skill : training.GetSortedSkills()) {
        const auto course = FindConfig<SkillTrainConfig>(skill->Id);
        if (skill->State == UserSkillState::UNTRAINED && course->GetDiamond() == 0 &&
            training.CheckSkillCanTrain(course)) {
            return training.BeginSkill(skill->Id);
        }
    }
}

void HireTrainers(UserTrainManager& training) {
    const auto& user = User::Instance();
    for (const auto& trainer : AllConfigs<PersonalTrainerConfig>()) {
        // Read again for each trainer, as a hire earlier in the loop may have changed the bonus
        // and the money.
        const int hiredRatio = trainer.type == PTType::POWER ? training.GetPowerPTBuff() : training.GetSkillPTBuff();
        // The smaller of salary and money decides, so both must suffice: a weekly cost of 100
        // needs 300 of each.
        const double means = std::min<double>(user.Model->Salary, user.Money());
        if (trainer.ratio > hiredRatio && means >= SalariesPerTrainer * trainer.weekCost) training.BeginPT(trainer.id);
    }
}

void Train() {
    auto& training = *User::Instance().TrainManager;
    PlaceRoutinePoints(training);
    StartFreeSkill(training);
    HireTrainers(training);
    const auto& camp = training.LosAngelesTrain;
    if (camp && !camp->IsEnd() && !camp->IsHandle) training.DoLosAngeles4amTrain();
}

// Moves the clock on to the end of the rest. When that time has passed, the difference is zero or
// negative and the clock stays.
void WaitOutSeasonRest() {
    const auto secondsLeft = User::Instance().BattleManager->SeasonCdEndTime - TimeStamp::GetServerTime();
    if (secondsLeft > 0) engine::Clock::Skip(static_cast<double>(secondsLeft));
}

// Each share goes to the weakest ability.
void AssignExperience() {
    auto& user = User::Instance();
    const auto& abilities = user.AbilityManager->AbilityDic;
    // The weakest is looked up anew for every share, since the last share may have changed the
    // order. Equal totals go to the first in the dictionary, which must not be empty.
    while (user.CheckCanAssignExpOnce()) {
        const auto weakest = std::min_element(abilities.begin(), abilities.end(), [](const auto& a, const auto& b) {
            return a.second.TotalExp < b.second.TotalExp;
        });
        user.AssignExpOnce(weakest->first);
    }
}

// The outcomes are hidden from a player, so any option is as good as the next.
void ChooseInEvent() {
    auto& events = GameEventManager::Instance();
    const auto options = engine::Ptr<UserGameEvent>(events.UserGameEvent)->GetChooseList();
    // GetPoint is given the last index, not the count: 2 for three options.
    events.ChooseUserGameEvent(options.at(XShake::GetPoint(static_cast<int>(options.size()) - 1))->id);
    RecordManager::Instance().SaveRecord();
}

}  // namespace

// Offers and health come before training, so HireTrainers weighs the salary and money that are
// left after them.
void SensiblePlayer::Prepare() {
    AnswerOffers();
    LookAfterHealth();
    Train();
    WaitOutSeasonRest();
}

void SensiblePlayer::Answer(const BattleResultUIItem& panel) {
    if (panel.ScreenId == ScreenIds::PropertyUI) AssignExperience();
    if (panel.ScreenId == ScreenIds::UserRandomEventUI) ChooseInEvent();
}
