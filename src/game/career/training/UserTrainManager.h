#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Handle.h"
#include "engine/OrderedMap.h"
#include "game/career/training/LosAngelesTrain.h"
#include "game/career/training/RoutineTrain.h"
#include "game/career/training/SkillTrain.h"
#include "game/config/GameConst.h"

struct SkillTrainConfig;
struct TrainSaveData;

// The player's training: daily routines, skill courses, the two personal trainers and the early-morning camp.
class UserTrainManager {
public:
    UserTrainManager();

    // The points that are not placed on a routine.
    int RoutineTrainPoint = GameConst::ROUTINE_TRAIN_POINT_MAX;
    // Empty only after loading an old save.
    std::optional<::LosAngelesTrain> LosAngelesTrain = ::LosAngelesTrain{};
    // The hired trainers' row ids (0 for none), and the times up to which they are paid.
    int SkillPT = 0;
    std::int64_t SkillPTSettleTime = 0;
    int PowerPT = 0;
    std::int64_t PowerPTSettleTime = 0;
    bool RedPointNotice = false;
    // The days since the last training week closed.
    int PassDays = 0;
    // WEEK while the current tick is the one that closes a training week.
    int nextType = 0;

    void OnTimeChange(int days);
    void CheckRedPoint();
    void ChangeRedPointNotice(bool flag);
    void LoadData(const std::optional<TrainSaveData>& data);
    TrainSaveData PackData() const;
    void Dispose();

    // Routines (RoutineTraining.cpp).
    engine::Ptr<RoutineTrain> GetRoutineTrain(int id);
    bool AddRoutineTrainLevel(int id);
    bool DelRoutineTrainLevel(int id);
    void ClearRoutineTrainLevel();
    void UpdateRoutineTrainClubLevel();
    void GiveRoutineTrainExp(int days);

    // Skill courses (SkillTraining.cpp).
    void InitSkill();
    engine::Ptr<SkillTrain> GetSkill(int id) const;
    std::vector<std::shared_ptr<SkillTrain>> GetSortedSkills() const;
    engine::Ptr<SkillTrain> GetTrainingSkill() const;
    int GetTrainedSkillCount() const;
    bool CheckSkillCanTrain(engine::Ptr<const SkillTrainConfig> skill) const;
    void BeginSkill(int id);
    void CheckSkillComplete(int days);
    void SpeedUpSkill();
    void DoDoubleSkillExp(int skillId, int oldLevel, int totalExp);

    // Personal trainers (PersonalTrainers.cpp).
    bool BeginPT(int ptId);
    void CheckSkillPT();
    void CheckPowerPT();
    void CheckPTBuff();
    void StopPT(int type);
    int GetSkillPTBuff() const;
    int GetPowerPTBuff() const;
    int GetWeekCost() const;

    // The camp (LosAngelesTrain.cpp).
    void TriggerLosAngeles4am();
    void DoLosAngeles4amTrain();
    void CancelLosAngeles4amTrain();
    // True when `a` comes first: the cheaper one, then the lower id.
    static bool SortAbilityExp(const AbilityLosAngelesStruct& a, const AbilityLosAngelesStruct& b);

private:
    static constexpr int DaysPerWeek = 7;

    bool CanStartSomeSkill() const;
    bool CanHireSomeTrainer() const;

    engine::OrderedMap<int, RoutineTrain> _routines;
    engine::OrderedMap<int, std::shared_ptr<SkillTrain>> _skills;
};
