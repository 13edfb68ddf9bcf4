#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Handle.h"
#include "engine/Task.h"
#include "framework/core/Singleton.h"
#include "game/save/ISaveObject.h"
#include "services/game-layer/analytics/AppEventConst.h"

class League;
class Season;
class UserAbilityManager;
class UserBattleManager;
class UserClubManager;
class UserHonorManager;
class UserMessageManager;
class UserModel;
class UserStatisticsManager;
class UserTrainManager;
struct ExpMedicine;
struct UserMiniSaveData;
struct UserSaveData;

// The root of the open career: the player's model, its seven managers, and what the calendar and the screens do to
// them.
class User : public Singleton<User>, public ISaveObject {
public:
    User();
    ~User() override;

    // All eight are empty while no career is open.
    engine::Ptr<UserModel> Model;
    engine::Ptr<UserBattleManager> BattleManager;
    engine::Ptr<UserAbilityManager> AbilityManager;
    engine::Ptr<UserTrainManager> TrainManager;
    engine::Ptr<UserClubManager> ClubManager;
    engine::Ptr<UserMessageManager> MessageManager;
    engine::Ptr<UserHonorManager> HonorManager;
    engine::Ptr<UserStatisticsManager> StatisticsManager;

    // What the active medicine adds to each waiting share of experience.
    int MedicineExp = 0;

    // Written by the developer panel.
    int KaiguaBuffCount = 0;
    int DrawBuffCount = 0;

    // Opening, closing and saving a career (User.cpp).
    void InitData();
    void Regist(int id, const std::string& name, const std::string& icon, int position, int country);
    void RegistByGM(int id, const std::string& name, const std::string& icon, int position, int country);
    engine::Task<> Login(int recordId);
    void OnLogin() const;
    void Logout();
    void LoadData(const UserSaveData& data);
    UserSaveData PackData() const;
    UserMiniSaveData PackMiniData() const;
    void Save() override;
    // The model for a roster or a match player to keep.
    std::shared_ptr<UserModel> ShareModel() const;

    // The calendar's hooks (UserCalendar.cpp).
    void OnTimeChange(int days, int nextType = 0);
    void OnWeekChange();
    void PrestigeUp();
    void SeasonEnd(const Season* season);
    void CheckSeasonEndUpAndDown();
    void CheckSeasonInjury();

    // The cool-down between seasons, which runs in real time (UserCalendar.cpp).
    bool AddSeasonCd(int seasonRoundId);
    bool CanClearSeasonCd() const;
    void ClearSeasonCd();
    void ForceClearSeasonCd();

    // The club's league (UserCalendar.cpp).
    int GetClubId() const;
    int GetUserClubLeagueId() const;
    // Null without a career or without a club: for what may outlive its career, such as a list filled ahead.
    engine::Ptr<League> LeagueIfAny() const;
    int GetHadBattleRoundNum() const;
    static int GetMLBAreaById(int clubId);

    // Stamina and money (UserCondition.cpp). A reason only labels the call.
    int GetMaxHP() const;
    double GetDayHPBack() const;
    void AddHP(double addon, bool canOverFlow, int reason);
    void AddHPByAD();
    void AddHPByDiamond(double addon);
    void DelHP(double amount, int reason);
    void DelHPByBattle();
    void AddMoney(double addon, AppEventConst::MONEY_CHANGE_REASON reason);
    // Without `needTips` a short purse is emptied and the call still succeeds.
    bool DelMoney(int amount, bool needTips, AppEventConst::MONEY_CHANGE_REASON reason);
    int GetWeekSalary() const;
    int GetWeekMoneyCost() const;
    void AddSalaryWeek();

    // Injuries (UserCondition.cpp).
    int GetOperationCost();
    int GetDiamondCost();
    bool Treatment(int treatmentType);
    bool TreatmentGiveUp();
    void TreatmentWithDiamond();
    void InjuredRecovery(int reason);

    // The shares of a match's experience, and the medicine that enlarges them (UserExperience.cpp).
    bool CheckCanAssignExpOnce() const;
    void AssignExpOnce(int abilityId);
    void AddMedicineExp(int exp);
    bool HasExpBuff() const;
    int GetExpBuff() const;
    int GetExpBuffCount() const;
    bool CanExpBuffUpgrade() const;
    void AddExpBuff(const ExpMedicine& medicine);
    void UpgradeBuff(int medicineType);
    int GetExpBuffUpgradeCost(int medicineType) const;
    void AddExpBuffCount();
    int GetBuffCountAddCost() const;

    // The model's values (UserProperties.cpp).
    int GetID() const;
    int GetAge() const;
    std::int64_t GetBirthDay() const;
    std::int64_t InjuredEndTime() const;
    int InjuredType() const;
    int TreatedType() const;
    bool IsTreatedEnd() const;
    std::string Name() const;
    void SetName(std::string value);
    std::string Icon() const;
    void SetIcon(std::string value);
    double Money() const;
    void SetMoney(double value);
    double HP() const;
    void SetHP(double value);
    int Position() const;
    void SetPosition(int value);
    int Country() const;
    void SetCountry(int value);
    int Fans() const;
    void SetFans(int value);
    int AssignedExp() const;
    void SetAssignedExp(int value);
    int AssignedExpCount() const;
    void SetAssignedExpCount(int value);
    int ExperienceBuff() const;
    void SetExperienceBuff(int value);
    int ExperienceBuffCount() const;
    void SetExperienceBuffCount(int value);
    bool CreateCd() const;
    void SetCreateCd(bool value);
    int IsUploadWorldCup() const;
    void SetIsUploadWorldCup(int value);
    int CLGoalCount() const;
    void SetCLGoalCount(int value);
    int CLAssistCount() const;
    void SetCLAssistCount(int value);
    int CLChampionCount() const;
    void SetCLChampionCount(int value);
    int CLScore() const;
    void SetCLScore(int value);
    std::string CLPlayerName() const;
    void SetCLPlayerName(std::string value);
    int WCLGoalCount() const;
    void SetWCLGoalCount(int value);
    int WCLAssistCount() const;
    void SetWCLAssistCount(int value);
    int WCLChampionCount() const;
    void SetWCLChampionCount(int value);
    int FirstAchievement() const;
    void SetFirstAchievement(int value);
    int SecondAchievement() const;
    void SetSecondAchievement(int value);
    int InnerScore() const;
    void SetInnerScore(int value);
    std::string WCLPlayerName() const;
    void SetWCLPlayerName(std::string value);
    std::string ChinesePlayerName() const;
    void SetChinesePlayerName(std::string value);

private:
    struct Career;

    void TreatmentConservative();
    bool TreatmentOperation();
    int InjuryDaysLeft() const;
    void StoreHP(double hp);

    std::unique_ptr<Career> _career;
    // The prices of the current injury's treatments; 0 until asked for.
    int _operationCost = 0;
    int _diamondCost = 0;
};
