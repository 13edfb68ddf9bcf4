/*
 * Manages the levels of the daily drills and turns them into ability experience and lost stamina.
 * AddRoutineTrainLevel and DelRoutineTrainLevel move single points between RoutineTrainPoint and a
 * drill, and UpdateRoutineTrainClubLevel starts over from the club's plan. GiveRoutineTrainExp
 * then feeds the drills to a RoutineSession, which holds back the shares of abilities that the
 * player lacks and spreads them once all drills are done.
 */
#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/Numbers.h"
#include "framework/client/EventManager.h"
#include "game/career/User.h"
#include "game/career/club/UserClubManager.h"
#include "game/career/messages/TextMessages.h"
#include "game/career/messages/UserMessageManager.h"
#include "game/career/player/UserAbilityManager.h"
#include "game/career/training/RoutineTrain.h"
#include "game/career/training/UserTrainManager.h"
#include "game/competition/calendar/TimeManager.h"
#include "game/config/ConfigManger.h"
#include "game/config/GameConst.h"
#include "game/config/tables/ClubConfig.h"
#include "game/config/tables/ClubRoutineTrainConfig.h"
#include "game/config/tables/RoutineTrainConfig.h"
#include "game/save/RecordManager.h"

using namespace engine;

namespace {

constexpr double WeeklyHPPerLevel = 0.65;

// Hands out the experience of one tick's routines, and notes for the weekly report which abilities got some.
struct RoutineSession {
    UserAbilityManager& Abilities;
    // An id appears once for each drill that trained it, so it may be repeated.
    std::vector<int> Trained;
    std::vector<int> LevelledUp;
    // The shares of abilities that the player lacks.
    std::int64_t Pool = 0;

    void Train(const std::vector<int>& abilityIds, double exp) {
        // Shares are equal and rounded down: 100 experience over 3 abilities gives 33 each, and
        // the remaining 1 is lost.
        const int share = Truncate(exp / static_cast<double>(abilityIds.size()));
        for (const int id : abilityIds) {
            if (Abilities.GetAbility(id)) {
                Give(id, share);
                Trained.push_back(id);
            } else {
                Pool += share;
            }
        }
    }

    // Splits the pool among all the player's abilities, trained or not: 70 over 20 abilities gives
    // 3 each, and the remaining 10 are dropped. These gains are not noted in Trained, though a
    // level gained through them is noted in LevelledUp.
    void SpreadPool() {
        if (Pool < 1) return;
        for (const auto& [id, ability] : Abilities.AbilityDic)
            Give(id, Saturate(Pool / std::ssize(Abilities.AbilityDic)));
    }

    void Give(int id, int exp) {
        if (Abilities.AddAbilityExp(id, exp, false)) LevelledUp.push_back(id);
    }
};

}  // namespace

engine::Ptr<RoutineTrain> UserTrainManager::GetRoutineTrain(int id) {
    return _routines.Find(id);
}

bool UserTrainManager::AddRoutineTrainLevel(int id) {
    const auto routine = GetRoutineTrain(id);
    // AddUserLevel stands last because it changes the drill: it must not run without a point to
    // spend, and the point is taken only once the drill has accepted it.
    if (RoutineTrainPoint <= 0 || !routine || !routine->AddUserLevel()) return false;
    --RoutineTrainPoint;
    Narvo::EventManager::Instance().Dispatch("AddRoutineTrain", id);
    RecordManager::Instance().SaveRecord();
    return true;
}

bool UserTrainManager::DelRoutineTrainLevel(int id) {
    const auto routine = GetRoutineTrain(id);
    if (!routine || !routine->DelUserLevel()) return false;
    // The cap keeps a returned point from raising the balance above the full allowance.
    RoutineTrainPoint = std::min(RoutineTrainPoint + 1, GameConst::ROUTINE_TRAIN_POINT_MAX);
    Narvo::EventManager::Instance().Dispatch("DelRoutineTrain", id);
    RecordManager::Instance().SaveRecord();
    return true;
}

// Wipes the club's share along with the player's, so the club's plan has to be laid down again
// afterwards.
void UserTrainManager::ClearRoutineTrainLevel() {
    RoutineTrainPoint = GameConst::ROUTINE_TRAIN_POINT_MAX;
    for (auto& [id, routine] : _routines) routine.ClearLevels();
}

void UserTrainManager::UpdateRoutineTrainClubLevel() {
    // Comes before the lookups, so without a club or a plan the drills stay at level 0 and the
    // player has all points back to spend.
    ClearRoutineTrainLevel();
    const auto& user = User::Instance();
    const auto club = FindConfig<ClubConfig>(user.GetClubId());
    if (!club) return;
    const auto plan = ConfigManger::Instance().GetTable<ClubRoutineTrainConfigTable>()->GetConfigByTypeAndPosition(
        club->type, user.Position());
    if (!plan) return;
    for (const auto& [id, level] : plan->GetRoutineTrainIdList()) {
        if (const auto routine = GetRoutineTrain(id)) routine->SetClubLevel(level);
    }
}

void UserTrainManager::GiveRoutineTrainExp(int days) {
    auto& user = User::Instance();
    const auto trainerBuff = static_cast<float>(GetSkillPTBuff());
    const float expPercent = trainerBuff + 100;
    // The trainer's buff weighs 1.6 times as much on stamina: a buff of 20 gives 120 percent
    // experience but 132 percent stamina loss.
    const float hpPercent = trainerBuff * 1.6f + 100;
    // The cube widens the gap between clubs: a prestige of 1.1 gives a factor of 1.331.
    const double clubFactor = std::pow(user.ClubManager->GetClubPrestige(), 3);

    RoutineSession session{*user.AbilityManager};
    double weeklyHP = 0;
    for (const auto& [id, routine] : _routines) {
        const auto row = FindConfig<RoutineTrainConfig>(id);
        if (!row) continue;
        const int level = routine.GetLevel();
        // With a club factor of 1, an expBase of 10, 7 days, level 2 and 120 percent, this is 10 *
        // 14 * 1.2 = 168.
        const double exp = clubFactor * WrappingMultiply(row->expBase, days * level) * expPercent / 100;
        // A drill at level 0 ends here, so it costs no stamina and does not put its abilities in
        // the report.
        if (exp == 0) continue;
        // Summed as a weekly rate whatever the tick's length: level 2 at 132 percent adds 2 * 0.65
        // * 1.32 = 1.716. The days are applied once, after the loop.
        weeklyHP += level * WeeklyHPPerLevel * hpPercent / 100;
        session.Train(row->GetAbilitys(), exp);
    }
    // Has to wait for the last drill, since any of them may add to the pool.
    session.SpreadPool();
    user.DelHP(weeklyHP * days / DaysPerWeek, Reason::CHANGE_HP_BY_TRAIN);

    // LevelledUp can have entries while Trained is empty, when the experience came from the pool
    // alone.
    const bool hasNews = !session.Trained.empty() || !session.LevelledUp.empty();
    if (nextType == NextType::WEEK && hasNews)
        user.MessageManager->Add<TrainMessage>(session.Trained, session.LevelledUp);
}
